// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramOptions.h"
#include "app/ProgramState.h"
#include "platform/IniFile.h"

#include "testsupport/FileSizeLimit.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Checks how the options and the chosen place travel between the program state and an INI file,
// down to the exact bytes. Each test gets a temporary folder of its own, and the settings path
// points into it, but no file exists there until the test writes or saves one. Most tests either
// write raw bytes and load them, or save a record and compare the file's whole content. Texts in
// the file are Latin-1 with German key names, so an umlaut is one byte, such as \xfc. Loading
// returns a complete record that replaces the one in the state; nothing is merged.
class Settings : public testing::Test
{
protected:
    void SetUp() override
    {
        State.Paths.SettingsFile = Folder.filePath(QStringLiteral("ortolanx.ini"));
    }

    // Replaces the whole file. It is opened without the text flag, so the \r\n and \n in a test
    // reach the disk unchanged, and it is closed on return, before any load. A failed open leaves
    // only this helper, not the test.
    void Write(const QByteArray &bytes)
    {
        QFile file(State.Paths.SettingsFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A missing file reads as empty bytes, so a comparison with expected content then fails in the
    // normal way.
    QByteArray Read() const
    {
        QFile file(State.Paths.SettingsFile);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir Folder;
    ProgramState State;
};

// Compares field by field: a field added to the record must be added here too, or the round trip
// no longer covers it.
bool operator==(const ProgramOptionsRecord &a, const ProgramOptionsRecord &b)
{
    return a.StandortSichern == b.StandortSichern && a.StandortlisteSichern == b.StandortlisteSichern
           && a.SpeedbarOben == b.SpeedbarOben && a.SpeedbarRechts == b.SpeedbarRechts
           && a.SpeedbarLinks == b.SpeedbarLinks && a.TeilenVertikal == b.TeilenVertikal
           && a.TeilenHorizontal == b.TeilenHorizontal && a.Gradnetz == b.Gradnetz;
}
} // namespace

TEST(ProgramPaths, SettingsFileSitsBesideTheProgram)
{
    EXPECT_EQ(SettingsFileFor(QStringLiteral("/opt/ortolan/ortolanx")),
              QStringLiteral("/opt/ortolan/ortolanx.ini"));
    // An existing suffix is replaced, not extended, and the case of the base name stays.
    EXPECT_EQ(SettingsFileFor(QStringLiteral("/opt/ortolan/ORTOLANX.EXE")),
              QStringLiteral("/opt/ortolan/ORTOLANX.ini"));
    // Only a dot in the last part of the path starts a suffix. Cutting at the last dot of the
    // whole path would give /opt/ort.ini here.
    EXPECT_EQ(SettingsFileFor(QStringLiteral("/opt/ort.olan/prog")), QStringLiteral("/opt/ort.olan/prog.ini"));
    EXPECT_EQ(HelpFileFor(QStringLiteral("/opt/ortolan/ortolanx")),
              QStringLiteral("/opt/ortolan/help/index.html"));
}

TEST_F(Settings, WithoutAFileEverythingHasItsDefault)
{
    // Values unlike the defaults, so that the comparison below fails if the load leaves any of
    // them standing.
    State.ProgramOptions.Gradnetz = 1;
    State.ProgramOptions.SpeedbarOben = 0;
    State.ProgramOptions = LoadOptions(State.Paths.SettingsFile);
    ProgramOptionsRecord defaults;
    defaults.StandortSichern = 1; // a chosen place is kept
    EXPECT_TRUE(State.ProgramOptions == defaults);
    // 0 stands for the toolbar at the top; the round trip below shows 2 for the left side.
    EXPECT_EQ(SpeedbarValue(State.ProgramOptions), 0);
    EXPECT_EQ(TileValue(State.ProgramOptions), 0);

    State.CurrentStandort.Ort = QStringLiteral("x");
    State.CurrentStandort.Laenge = 3;
    State.CurrentStandort = LoadCurrentStandort(State.Paths.SettingsFile);
    // Longitudes east of Greenwich are negative, as the Vienna entries further down show with
    // -16.37.
    EXPECT_EQ(State.CurrentStandort.Laenge, -10.0);
    EXPECT_EQ(State.CurrentStandort.Breite, 50.0);
    EXPECT_EQ(State.CurrentStandort.Zeitzone, 1.0);
    EXPECT_EQ(State.CurrentStandort.Ort, QStringLiteral("Standartvorgabe"));
    EXPECT_EQ(State.CurrentStandort.Sommerzeit, 0);
    // Loading must not create the file as a side effect.
    EXPECT_FALSE(QFile::exists(State.Paths.SettingsFile));
}

TEST_F(Settings, OptionValuesOutOfRangeCountAsZero)
{
    // Integers are read from the leading digits: "2abc" gives 2 and "1 " gives 1, while "x" gives
    // 0. A number outside the choices also falls back to 0, so 7 means toolbar choice 0, and 2 is
    // already too large for the tiling, which has two choices.
    const struct
    {
        const char *Speedbar, *Teilen;
        int SpeedbarExpected, TileExpected;
    } cases[] = {{"1", "1", 1, 1}, {"2", "0", 2, 0}, {"7", "5", 0, 0},
                 {"-1", "-1", 0, 0}, {"x", "2", 0, 0}, {"2abc", "1 ", 2, 1}};
    for (const auto &c : cases) {
        // The on/off keys follow another rule than the two choices: any value but zero switches
        // them on, so 5 and 3 are both expected as 1.
        Write(QByteArray("[Einstellungen]\r\nSpeedbar=") + c.Speedbar + "\r\nFenster teilen="
              + c.Teilen + "\r\nStandort sichern=5\r\nGradnetz f\xfcr Weltkarte=3\r\n");
        State.ProgramOptions = LoadOptions(State.Paths.SettingsFile);
        EXPECT_EQ(SpeedbarValue(State.ProgramOptions), c.SpeedbarExpected) << c.Speedbar;
        EXPECT_EQ(TileValue(State.ProgramOptions), c.TileExpected) << c.Teilen;
        const ProgramOptionsRecord &options = State.ProgramOptions;
        // The three toolbar flags form one choice, so exactly one is set even after a refused
        // value; the two tiling flags below work the same way.
        EXPECT_EQ(options.SpeedbarOben + options.SpeedbarRechts + options.SpeedbarLinks, 1);
        EXPECT_EQ(State.ProgramOptions.TeilenVertikal + State.ProgramOptions.TeilenHorizontal, 1);
        EXPECT_EQ(State.ProgramOptions.StandortSichern, 1);
        // This key is not in the file and defaults to off, unlike the one for the place, which
        // defaults to on.
        EXPECT_EQ(State.ProgramOptions.StandortlisteSichern, 0);
        EXPECT_EQ(State.ProgramOptions.Gradnetz, 1);
    }
}

TEST_F(Settings, OptionsRoundTripThroughTheFile)
{
    // A comment and a foreign section that happens to use the same key. Both must survive the
    // save, and the 9 must not be taken for the toolbar's value.
    Write("; eigene Zeile\r\n[Andere]\r\nSpeedbar=9\r\n");
    ProgramOptionsRecord saved;
    saved.StandortSichern = 1;
    saved.StandortlisteSichern = 1;
    saved.SpeedbarOben = 0;
    saved.SpeedbarLinks = 1;
    saved.TeilenVertikal = 0;
    saved.TeilenHorizontal = 1;
    saved.Gradnetz = 1;
    State.ProgramOptions = saved;
    ASSERT_TRUE(SaveOptions(State.Paths.SettingsFile, State.ProgramOptions));
    // The flags are folded into numbers: left toolbar gives Speedbar=2, horizontal tiling gives 1.
    // The new section is appended after a blank line.
    EXPECT_EQ(Read(), QByteArray("; eigene Zeile\r\n[Andere]\r\nSpeedbar=9\r\n\r\n"
                                 "[Einstellungen]\r\nStandort sichern=1\r\nStandortliste sichern=1\r\n"
                                 "Speedbar=2\r\nFenster teilen=1\r\nGradnetz f\xfcr Weltkarte=1\r\n"));
    // Cleared first, so that the comparison cannot succeed with what was left in memory.
    State.ProgramOptions = ProgramOptionsRecord();
    State.ProgramOptions = LoadOptions(State.Paths.SettingsFile);
    EXPECT_TRUE(State.ProgramOptions == saved);
}

TEST_F(Settings, LocationRoundTripWithItsNumberFormats)
{
    // Each number has more decimals than its format keeps: 16.3725 becomes 16.37, -0.504 becomes
    // -0.50 with its trailing zero, and 5.75 becomes 5.8 because the zone has one decimal.
    State.CurrentStandort = Standort{16.3725, -0.504, 5.75, QStringLiteral("Wien Süd"), 1, QString()};
    ASSERT_TRUE(SaveCurrentStandort(State.Paths.SettingsFile, State.CurrentStandort));
    // The literal is split after \xfc because the following d is a hexadecimal digit and would be
    // read as part of the escape.
    EXPECT_EQ(Read(), QByteArray("[Standort]\r\nL\xe4nge=16.37\r\nBreite=-0.50\r\nZeitzone=5.8\r\n"
                                 "Ort=Wien S\xfc" "d\r\nSommerzeit=1\r\nZeitzonenregion=keine\r\n"));
    State.CurrentStandort = Standort();
    State.CurrentStandort = LoadCurrentStandort(State.Paths.SettingsFile);
    // The rounded values come back, not the ones that were set: saving loses precision.
    EXPECT_DOUBLE_EQ(State.CurrentStandort.Laenge, 16.37);
    EXPECT_DOUBLE_EQ(State.CurrentStandort.Breite, -0.5);
    EXPECT_DOUBLE_EQ(State.CurrentStandort.Zeitzone, 5.8);
    EXPECT_EQ(State.CurrentStandort.Ort, QStringLiteral("Wien Süd"));
    EXPECT_EQ(State.CurrentStandort.Sommerzeit, 1);
    // An empty region is written as the word keine. That keeps a deliberate "none" apart from a
    // missing key, for which a region is looked up.
    EXPECT_TRUE(State.CurrentStandort.Zeitzonenregion.isEmpty()) << "a saved \"keine\" stays none";

    State.CurrentStandort.Zeitzonenregion = QStringLiteral("Australia/Sydney");
    ASSERT_TRUE(SaveCurrentStandort(State.Paths.SettingsFile, State.CurrentStandort));
    // The second save replaces the value of the existing key, which stays the last line.
    EXPECT_TRUE(Read().endsWith("Zeitzonenregion=Australia/Sydney\r\n"));
    EXPECT_EQ(LoadCurrentStandort(State.Paths.SettingsFile).Zeitzonenregion, QStringLiteral("Australia/Sydney"))
        << "a region chosen by hand is kept, even far from the place";
}

TEST_F(Settings, APlaceSavedWithoutARegionGetsTheOneFoundForIt)
{
    // A missing or unknown region is looked up from the place. Vienna is found with zone 2.0 in
    // summer time as well as with 1.0 in winter. The result stays empty if the file says keine, if
    // no region fits the zone (2.5), or if no place name was saved.
    const struct
    {
        const char *Name;
        QByteArray Section;
        const char *Region;
    } cases[] = {
        {"Wien im Sommer gesichert", "Ort=Wien\nL\xe4nge=-16.37\nBreite=48.21\nZeitzone=2.0\nSommerzeit=1\n", "Europe/Vienna"},
        {"Wien im Winter gesichert", "Ort=Wien\nL\xe4nge=-16.37\nBreite=48.21\nZeitzone=1.0\nSommerzeit=0\n", "Europe/Vienna"},
        {"unbekannte Region", "Ort=Wien\nL\xe4nge=-16.37\nBreite=48.21\nZeitzone=1.0\nZeitzonenregion=Mars/Olympus\n",
         "Europe/Vienna"},
        {"keine", "Ort=Wien\nL\xe4nge=-16.37\nBreite=48.21\nZeitzone=1.0\nZeitzonenregion=keine\n", ""},
        {"Zone ohne Region", "Ort=Irgendwo\nL\xe4nge=-16.37\nBreite=48.21\nZeitzone=2.5\n", ""},
        {"kein Ort gesichert", "L\xe4nge=-16.37\nBreite=48.21\nZeitzone=1.0\n", ""},
    };
    for (const auto &c : cases) {
        // These sections end their lines with \n alone, which the reader has to accept as well as
        // \r\n.
        Write("[Standort]\n" + c.Section);
        const Standort loaded = LoadCurrentStandort(State.Paths.SettingsFile);
        EXPECT_EQ(loaded.Zeitzonenregion, QString::fromLatin1(c.Region)) << c.Name;
        EXPECT_DOUBLE_EQ(loaded.Laenge, -16.37) << c.Name;
    }
    QFile::remove(State.Paths.SettingsFile);
    EXPECT_TRUE(LoadCurrentStandort(State.Paths.SettingsFile).Zeitzonenregion.isEmpty()) << "the default place has none";
}

TEST_F(Settings, TheLocationIsSavedUnlessTheFileSaysNot)
{
    EXPECT_EQ(LoadOptions(State.Paths.SettingsFile).StandortSichern, 1) << "no file";
    Write("[Einstellungen]\r\nSpeedbar=1\r\n");
    EXPECT_EQ(LoadOptions(State.Paths.SettingsFile).StandortSichern, 1) << "no key";
    Write("[Einstellungen]\r\nStandort sichern=0\r\n");
    EXPECT_EQ(LoadOptions(State.Paths.SettingsFile).StandortSichern, 0);
}

// The location is one record: a write that fails part-way must not leave
// the longitude of the new place with the name of the old one.
TEST_F(Settings, TheLocationIsWrittenWholeOrNotAtAll)
{
    // Has no region key, as in a file saved without one.
    const QByteArray old = "[Standort]\r\nL\xe4nge=1.00\r\nBreite=2.00\r\nZeitzone=3.0\r\nOrt=Alt\r\nSommerzeit=0\r\n";
    Write(old);
    State.CurrentStandort = Standort{11.0, 22.0, 13.0, QStringLiteral("Ein viel l\u00e4ngerer Ortsname"), 0, QString()};
    {
        // Room for the new numbers, not for the new name.
        FileSizeLimit limit(old.size() + 3);
        // The three numbers grow by one byte each (1.00 to 11.00, 2.00 to 22.00, 3.0 to 13.0),
        // which uses up exactly the 3 spare bytes. Writing key by key would therefore store the
        // new numbers and fail at the name, 26 characters instead of 3.
        EXPECT_FALSE(SaveCurrentStandort(State.Paths.SettingsFile, State.CurrentStandort));
    }
    EXPECT_EQ(Read(), old);
    // The limit ended with the block above, so the same save now succeeds.
    ASSERT_TRUE(SaveCurrentStandort(State.Paths.SettingsFile, State.CurrentStandort));
    State.CurrentStandort = Standort();
    State.CurrentStandort = LoadCurrentStandort(State.Paths.SettingsFile);
    EXPECT_EQ(State.CurrentStandort.Ort, QStringLiteral("Ein viel l\u00e4ngerer Ortsname"));
    EXPECT_DOUBLE_EQ(State.CurrentStandort.Zeitzone, 13.0);
}

TEST_F(Settings, RealSettingsTakeOnlyAWholeNumberText)
{
    // Stricter than the integers: the whole text must be a number with a decimal point, so "1.5x"
    // is refused where "2abc" passes as 2. Refused texts, the empty text and an overflow such as
    // 1e999 give the default passed in, here -10.
    const struct
    {
        const char *Text;
        double Expected;
    } cases[] = {{"16,5", -10.0}, {"16.5", 16.5},  {"-7", -7.0},    {"+2.25", 2.25},
                 {"1e1", 10.0},   {"1.5x", -10.0}, {"abc", -10.0},  {"", -10.0},
                 {".5", 0.5},     {"1e999", -10.0}, {"1 5", -10.0}, {"--1", -10.0}};
    for (const auto &c : cases) {
        Write(QByteArray("[Standort]\nL\xe4nge=") + c.Text + "\n");
        IniFile settings(State.Paths.SettingsFile);
        EXPECT_DOUBLE_EQ(ReadRealSetting(settings, SettingsKeys::Standort, SettingsKeys::Laenge, -10.0), c.Expected)
            << c.Text;
    }
}

TEST_F(Settings, LongPlaceNamesAreCutTo34Characters)
{
    // 46 characters, all ASCII, so bytes and characters count alike; the cut at 34 falls inside
    // the word "vielen".
    const QByteArray name = "Ein sehr langer Ortsname mit vielen Buchstaben";
    Write("[Standort]\nOrt=" + name + "\n");
    State.CurrentStandort = LoadCurrentStandort(State.Paths.SettingsFile);
    EXPECT_EQ(State.CurrentStandort.Ort, QString::fromLatin1(name.left(34)));
}

TEST_F(Settings, IntegersAreWrittenAsUnsigned16BitNumbers)
{
    IniFile settings(State.Paths.SettingsFile);
    // -1 wraps to 65536 - 1 = 65535.
    ASSERT_TRUE(WriteIntSetting(settings, QStringLiteral("S"), QStringLiteral("a"), -1));
    ASSERT_TRUE(WriteRealSetting(settings, QStringLiteral("S"), QStringLiteral("b"), -10.0, 2));
    ASSERT_TRUE(WriteRealSetting(settings, QStringLiteral("S"), QStringLiteral("c"), 0.5, 2));
    // The IniFile object is still alive here, so each write must have reached the disk by itself
    // and not wait for the destructor.
    EXPECT_EQ(Read(), QByteArray("[S]\r\na=65535\r\nb=-10.00\r\nc=0.50\r\n"));
}
