// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/InterfaceLanguage.h"

#include <string>

namespace {

// The prefix must end the entry or be followed by one of three separators, so "eng" does not name
// "en". The size test stands before the index, which keeps entry[language.size()] inside the text.
bool Names(std::string_view entry, std::string_view language)
{
    // "en", "en_GB", "en_US.UTF-8", "en@quot"
    return entry.substr(0, language.size()) == language
           && (entry.size() == language.size() || entry[language.size()] == '_' || entry[language.size()] == '.'
               || entry[language.size()] == '@');
}

std::optional<InterfaceLanguage> Translated(std::string_view entry)
{
    if (Names(entry, "en"))
        return InterfaceLanguage::English;
    if (Names(entry, "de"))
        return InterfaceLanguage::German;
    return std::nullopt;
}

// An unset variable and one set to nothing both come back empty, so callers need a single test.
std::string_view Value(const std::function<const char *(const char *)> &variable, const char *name)
{
    const char *value = variable(name);
    return value ? std::string_view(value) : std::string_view();
}

}

std::optional<InterfaceLanguage> LanguageNamed(std::string_view name)
{
    if (name == "de")
        return InterfaceLanguage::German;
    if (name == "en")
        return InterfaceLanguage::English;
    return std::nullopt;
}

InterfaceLanguage LanguageOfEnvironment(const std::function<const char *(const char *)> &variable)
{
    std::string_view locale;
    for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = Value(variable, name);
        if (!locale.empty())
            break;
    }
    // Names catches forms such as "C.UTF-8". Returning here means LANGUAGE is not read under such
    // a locale.
    if (locale.empty() || locale == "C" || locale == "POSIX" || Names(locale, "C"))
        return InterfaceLanguage::German;
    std::string_view list = Value(variable, "LANGUAGE");
    while (!list.empty()) {
        // Without a further colon, substr(0, npos) takes the whole rest and the list then becomes
        // empty, which ends the loop. In "fr:en_GB:de", "fr" gives nothing and "en_GB" returns
        // English before "de" is looked at.
        const std::size_t colon = list.find(':');
        if (const std::optional<InterfaceLanguage> language = Translated(list.substr(0, colon)))
            return *language;
        list = colon == std::string_view::npos ? std::string_view() : list.substr(colon + 1);
    }
    return Translated(locale).value_or(InterfaceLanguage::German);
}
