// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

// kosmo's own texts in the language of its output: German as written,
// English as their translation (kosmo has no Qt and so no catalogue).
inline const char *Phrase(InterfaceLanguage language, const char *german, const char *english)
{
    return language == InterfaceLanguage::English ? english : german;
}
