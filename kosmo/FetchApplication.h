// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

#include <memory>

// The toolkit's application object that sat-update holds while it reads,
// downloads and writes through the fetch library. The library translates
// its messages through the toolkit: in German, their source language, as
// written; in English with the library's English catalogue, which the
// application holds. This header knows no Qt, so that kosmo's other
// sources stay without it.
class FetchApplication
{
public:
    explicit FetchApplication(InterfaceLanguage language);
    ~FetchApplication();
    FetchApplication(const FetchApplication &) = delete;
    FetchApplication &operator=(const FetchApplication &) = delete;

private:
    struct Parts;
    std::unique_ptr<Parts> Held;
};
