// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

// The input of one fuzz run as bytes, and the one way a target reports a
// broken promise: abort, which the fuzzer records with the input.
inline QByteArray FuzzBytes(const uint8_t *data, size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

#define FUZZ_REQUIRE(condition)                                                                     \
    do {                                                                                            \
        if (!(condition))                                                                           \
            std::abort();                                                                           \
    } while (false)
