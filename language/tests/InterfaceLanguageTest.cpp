// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/InterfaceLanguage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

using Environment = std::map<std::string, std::string>;

// Plays the part of getenv on a map: a missing name gives null, a name with an empty text gives
// "", so the cases can tell unset from empty. The returned pointers lead into the map, which
// outlives the call.
InterfaceLanguage Of(const Environment &environment)
{
    return LanguageOfEnvironment([&environment](const char *name) -> const char * {
        const auto found = environment.find(name);
        return found == environment.end() ? nullptr : found->second.c_str();
    });
}

}

TEST(InterfaceLanguage, TheEnvironmentChoosesAsDesktopProgramsDo)
{
    // Where two variables are set they mostly disagree, so the result shows which one won: with
    // LANG "fr_FR.UTF-8" alone the answer is German, and adding LANGUAGE "fr:en_GB:de" turns it
    // into English.
    const struct
    {
        const char *Name;
        Environment Variables;
        InterfaceLanguage Expected;
    } cases[] = {
        {"nichts gesetzt", {}, InterfaceLanguage::German},
        {"LANG englisch", {{"LANG", "en_US.UTF-8"}}, InterfaceLanguage::English},
        {"LANG deutsch", {{"LANG", "de_DE.UTF-8"}}, InterfaceLanguage::German},
        {"LANG französisch: nicht übersetzt", {{"LANG", "fr_FR.UTF-8"}}, InterfaceLanguage::German},
        {"LANG C", {{"LANG", "C"}}, InterfaceLanguage::German},
        {"C.UTF-8", {{"LANG", "C.UTF-8"}}, InterfaceLanguage::German},
        {"LC_MESSAGES vor LANG", {{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, InterfaceLanguage::English},
        {"LC_ALL vor allem", {{"LC_ALL", "de_AT.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}}, InterfaceLanguage::German},
        {"leeres LC_ALL zählt nicht", {{"LC_ALL", ""}, {"LANG", "en_US.UTF-8"}}, InterfaceLanguage::English},
        {"LANGUAGE vor der Locale", {{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "en"}}, InterfaceLanguage::English},
        {"LANGUAGE: erste übersetzte", {{"LANG", "fr_FR.UTF-8"}, {"LANGUAGE", "fr:en_GB:de"}}, InterfaceLanguage::English},
        {"LANGUAGE: deutsch zuerst", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "de:en"}}, InterfaceLanguage::German},
        {"LANGUAGE ohne übersetzte: die Locale", {{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "fr:it"}}, InterfaceLanguage::English},
        {"LANGUAGE unter C gilt nicht", {{"LANG", "C"}, {"LANGUAGE", "en"}}, InterfaceLanguage::German},
        {"eng ist nicht en", {{"LANG", "eng"}}, InterfaceLanguage::German},
    };
    // All cases share one line of the test, so the name is printed to tell which of them failed.
    for (const auto &c : cases)
        EXPECT_EQ(Of(c.Variables), c.Expected) << c.Name;
}

TEST(InterfaceLanguage, OnlyTheTwoNamesAreLanguages)
{
    EXPECT_EQ(LanguageNamed("de"), InterfaceLanguage::German);
    EXPECT_EQ(LanguageNamed("en"), InterfaceLanguage::English);
    // The comparison is exact and minds upper and lower case. "en_US" is refused here although the
    // same text in LANG selects English, because a settings value or option must be one of the two
    // short names.
    for (const char *other : {"", "EN", "en_US", "fr", "deutsch"})
        EXPECT_FALSE(LanguageNamed(other)) << other;
}
