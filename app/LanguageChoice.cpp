// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageChoice.h"

#include "app/ProgramOptions.h"
#include "platform/IniFile.h"

namespace
{
// Finds the interface language from three sources. LanguageOptionOf reads the command line,
// SettingsLanguage the settings file, and ChosenLanguage takes the first that names a language,
// with the environment as the last resort. A bad option is reported through Valid, while a bad
// setting simply counts as missing.
constexpr std::string_view Option = "--language";
constexpr int SettingBuffer = 16;
} // namespace

LanguageOption LanguageOptionOf(std::span<const std::string_view> arguments)
{
    if (arguments.empty())
        return {};
    // Only the first argument is examined; the option further back is not noticed here.
    const std::string_view first = arguments.front();
    std::optional<std::string_view> value;
    if (first == Option) {
        if (arguments.size() > 1)
            value = arguments[1];
    } else if (first.starts_with(Option) && first.size() > Option.size() && first[Option.size()] == '=') {
        // Skips the ten characters of the option and the "=": "--language=de" leaves "de".
        value = first.substr(Option.size() + 1);
    } else {
        return {};
    }
    const std::optional<InterfaceLanguage> language = value ? LanguageNamed(*value) : std::nullopt;
    // A missing value and an unknown one both end here as Valid false with no language.
    return {language.has_value(), language};
}

QString LanguageUsage(const QString &programName)
{
    return QStringLiteral("Aufruf: %1 [--language de|en]\n"
                          "  --language  Sprache der Oberfläche: de (Deutsch) oder en (Englisch)\n")
        .arg(programName);
}

std::optional<InterfaceLanguage> SettingsLanguage(const QString &settingsFile)
{
    IniFile settings(settingsFile);
    const QString value =
        settings.ReadString(SettingsKeys::Einstellungen, SettingsKeys::Sprache, QString(), SettingBuffer);
    return LanguageNamed(value.trimmed().toStdString());
}

InterfaceLanguage ChosenLanguage(std::optional<InterfaceLanguage> option, std::optional<InterfaceLanguage> settings,
                                 InterfaceLanguage environment)
{
    return option.value_or(settings.value_or(environment));
}
