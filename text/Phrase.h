// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

#include <string_view>

// The texts of the libraries without Qt (the engine's words, the dish,
// planet and kosmo texts) in the language they are asked for: German as the
// texts are written, or its English translation. Without Qt there is no
// catalogue, so both stand side by side where the text is made, and the
// language is always given by the caller.

// A word or phrase in both languages, for tables of them.
struct PhrasePair
{
    std::string_view German;
    std::string_view English;

    constexpr std::string_view In(InterfaceLanguage language) const
    {
        return language == InterfaceLanguage::English ? English : German;
    }
};

// One phrase where it is written.
inline const char *Phrase(InterfaceLanguage language, const char *german, const char *english)
{
    return language == InterfaceLanguage::English ? english : german;
}
