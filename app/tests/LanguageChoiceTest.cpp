// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageChoice.h"
#include "app/ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace
{
using enum InterfaceLanguage;

struct OptionCase
{
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // letters, digits or underscores only.
    const char *Name;
    std::vector<std::string_view> Arguments;
    // False only for an option that is there with a missing or unknown value. No option at all is
    // valid and leaves Language empty.
    bool Valid;
    std::optional<InterfaceLanguage> Language;
};

class LanguageOptionTest : public testing::TestWithParam<OptionCase>
{
};

TEST_P(LanguageOptionTest, ReadsTheOptionBeforeEveryOtherArgument)
{
    // Valid and Language are checked apart, because an empty Language alone cannot tell a missing
    // option from a wrong one.
    const OptionCase &c = GetParam();
    const LanguageOption option = LanguageOptionOf(c.Arguments);
    EXPECT_EQ(option.Valid, c.Valid);
    EXPECT_EQ(option.Language, c.Language);
}

// The name must match as a whole: "--languages" is another argument and gives no error. The value
// must match as a whole too, so "en_US" is refused although it starts with "en". Only the first
// place counts: after "-style" the option is left to others.
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageOptionTest,
    testing::Values(OptionCase{"NoArguments", {}, true, std::nullopt},
                    OptionCase{"English", {"--language", "en"}, true, English},
                    OptionCase{"German", {"--language", "de"}, true, German},
                    OptionCase{"WithEqualsSign", {"--language=en"}, true, English},
                    OptionCase{"OtherArgumentsFollow", {"--language", "de", "-style", "fusion"}, true, German},
                    OptionCase{"NotFirstIsNotTheOption", {"-style", "--language", "en"}, true, std::nullopt},
                    OptionCase{"UnknownLanguage", {"--language", "fr"}, false, std::nullopt},
                    OptionCase{"LocaleIsNoLanguageName", {"--language", "en_US"}, false, std::nullopt},
                    OptionCase{"MissingValue", {"--language"}, false, std::nullopt},
                    OptionCase{"EmptyValue", {"--language="}, false, std::nullopt},
                    OptionCase{"SimilarOption", {"--languages", "en"}, true, std::nullopt}),
    [](const testing::TestParamInfo<OptionCase> &info) { return std::string(info.param.Name); });

struct ChoiceCase
{
    const char *Name;
    // Empty means that this source names no language, and the next one is asked.
    std::optional<InterfaceLanguage> Option;
    std::optional<InterfaceLanguage> Settings;
    // Not optional, unlike the two above, so there is a result even when both of them are empty.
    InterfaceLanguage Environment;
    InterfaceLanguage Chosen;
};

class ChosenLanguageTest : public testing::TestWithParam<ChoiceCase>
{
};

TEST_P(ChosenLanguageTest, OptionBeforeSettingsBeforeEnvironment)
{
    const ChoiceCase &c = GetParam();
    EXPECT_EQ(ChosenLanguage(c.Option, c.Settings, c.Environment), c.Chosen);
}

// The sources disagree wherever one has to win. With option English and both others German, only a
// function that asks the option first returns English.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChosenLanguageTest,
    testing::Values(ChoiceCase{"EnvironmentAlone", std::nullopt, std::nullopt, English, English},
                    ChoiceCase{"SettingsOverEnvironment", std::nullopt, German, English, German},
                    ChoiceCase{"SettingsEnglishOverGermanEnvironment", std::nullopt, English, German, English},
                    ChoiceCase{"OptionOverSettings", English, German, German, English},
                    ChoiceCase{"GermanOptionOverAll", German, English, English, German}),
    [](const testing::TestParamInfo<ChoiceCase> &info) { return std::string(info.param.Name); });

// Each call writes the same file name, and opening it for writing cuts the old content off, so
// nothing of an earlier case remains. The file is closed on return, which puts the bytes on disk
// before the caller reads them.
QString WrittenSettings(const QTemporaryDir &folder, const QByteArray &content)
{
    const QString path = folder.filePath(QStringLiteral("ortolanx.ini"));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path;
}
} // namespace

TEST(SettingsLanguage, TheKeySpracheOfSectionEinstellungen)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // The first case has CRLF line ends and another key before the wanted one; the later ones end
    // their lines with a bare LF.
    EXPECT_EQ(SettingsLanguage(WrittenSettings(folder, "[Einstellungen]\r\nSpeedbar=0\r\nSprache=en\r\n")), English);
    EXPECT_EQ(SettingsLanguage(WrittenSettings(folder, "[Einstellungen]\nSprache=de\n")), German);
    // Only the short names count. An unknown value, the key in another section, a missing key and
    // a missing file all give no language rather than a default, so the next source can decide.
    EXPECT_EQ(SettingsLanguage(WrittenSettings(folder, "[Einstellungen]\nSprache=english\n")), std::nullopt);
    EXPECT_EQ(SettingsLanguage(WrittenSettings(folder, "[Standort]\nSprache=en\n")), std::nullopt);
    EXPECT_EQ(SettingsLanguage(WrittenSettings(folder, "[Einstellungen]\nSpeedbar=1\n")), std::nullopt);
    EXPECT_EQ(SettingsLanguage(folder.filePath(QStringLiteral("missing.ini"))), std::nullopt);
}

TEST(LanguageUsage, IsGermanAndNamesTheValues)
{
    const QString usage = LanguageUsage(QStringLiteral("ortolanx"));
    EXPECT_TRUE(usage.startsWith(QStringLiteral("Aufruf: ortolanx [--language de|en]"))) << usage.toStdString();
}

TEST(HelpFileInLanguage, EnglishBookWhenItsIndexIsBesideTheGermanOne)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString german = folder.filePath(QStringLiteral("help/index.html"));
    // Makes both folders but no file, so the next check shows that the folder help/en alone is not
    // enough.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("help/en")));
    EXPECT_EQ(HelpFileInLanguage(german, English), german) << "no English index yet";
    QFile english(folder.filePath(QStringLiteral("help/en/index.html")));
    ASSERT_TRUE(english.open(QIODevice::WriteOnly));
    // The file stays empty: it is enough that it exists.
    english.close();
    EXPECT_EQ(HelpFileInLanguage(german, English), QFileInfo(english).absoluteFilePath());
    // Asked again with the English index in place, to show that German does not pick it up.
    EXPECT_EQ(HelpFileInLanguage(german, German), german);
}
