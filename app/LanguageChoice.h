// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

#include <QString>

#include <optional>
#include <span>
#include <string_view>

// What the command line says about the language: "--language de|en" (or
// "--language=de|en") before every other argument. Valid is false for the
// option with a missing or unknown value.
struct LanguageOption
{
    bool Valid = true;
    std::optional<InterfaceLanguage> Language; // empty when the option is not given
};

// `arguments` without the program's name.
LanguageOption LanguageOptionOf(std::span<const std::string_view> arguments);

// The message for a bad option, for standard error.
QString LanguageUsage(const QString &programName);

// The value of the key "Sprache" in section "Einstellungen" of the settings
// file: "de" or "en"; empty when the key is missing or names neither.
std::optional<InterfaceLanguage> SettingsLanguage(const QString &settingsFile);

// The command line's choice before the settings file's before the
// environment's.
InterfaceLanguage ChosenLanguage(std::optional<InterfaceLanguage> option, std::optional<InterfaceLanguage> settings,
                                 InterfaceLanguage environment);
