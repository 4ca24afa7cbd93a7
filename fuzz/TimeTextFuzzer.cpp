// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's clock texts: ATOTIME reads any text, and TIME_TOA writes any
// hours, the ones read and any bit pattern of a double, within the size
// the header gives, into a buffer of exactly that size.
#include "fuzz/FuzzInput.h"

#include "kosmolib.h"

#include <memory>
#include <string>

namespace
{
void CheckText(double hours)
{
    for (const int16_t withSeconds : {int16_t(0), int16_t(1)}) {
        const auto buffer = std::make_unique<char[]>(TIME_TOA_SIZE);
        FUZZ_REQUIRE(TIME_TOA(hours, buffer.get(), withSeconds) == buffer.get());
        FUZZ_REQUIRE(std::strlen(buffer.get()) < TIME_TOA_SIZE);
    }
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    const double hours = ATOTIME(text.c_str());
    FUZZ_REQUIRE(hours >= 0 && hours <= 999 + 999.0 / 60);
    CheckText(hours);
    if (size >= sizeof(double)) {
        double pattern;
        std::memcpy(&pattern, data, sizeof pattern);
        CheckText(pattern);
    }
    return 0;
}
