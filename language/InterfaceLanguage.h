// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <optional>
#include <string_view>

// The language of the program's texts: German, the language the texts are
// written in, or English, their one translation.
enum class InterfaceLanguage { German, English };

// "de" or "en" (as a settings value or a command-line option); empty for
// anything else.
std::optional<InterfaceLanguage> LanguageNamed(std::string_view name);

// The language the environment asks for, the way desktop programs read it:
// a locale of "C" or "POSIX" (the first of LC_ALL, LC_MESSAGES and LANG that
// is set) means the texts as written; else the first entry of the list in
// LANGUAGE ("fr:en:de") that names German or English; else that locale.
// "en..." gives English; German and every language without a translation
// give German. `variable` gives the value of an environment variable, or
// null when it is not set.
InterfaceLanguage LanguageOfEnvironment(const std::function<const char *(const char *)> &variable);
