// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

// A phrase of the dish texts in the language they are asked for: the
// German one as the texts are written, or its English translation. The
// library has no Qt and so no catalogue: both phrases stand side by side
// where the text is made.
inline const char *Wording(InterfaceLanguage language, const char *german, const char *english)
{
    return language == InterfaceLanguage::English ? english : german;
}
