// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/ProfileFile.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Checks parsing, lookup, changing and writing of ProfileFile, mostly on byte strings given in the
// test. Many tests build a profile with FromBytes, look entries up through this helper or change
// them with Set, and compare the result of ToBytes with the exact bytes expected. The helper turns
// a failed Find into "<missing>", so that an absent entry and an entry with an empty value give
// different results.
QString Value(const ProfileFile &profile, const char *section, const char *key)
{
    QString value;
    return profile.Find(QString::fromUtf8(section), QString::fromUtf8(key), value)
               ? value
               : QStringLiteral("<missing>");
}
} // namespace

TEST(ProfileFile, FindsSectionsAndKeysWithoutRegardToCaseAndTakesTheFirstMatch)
{
    // The section wanted comes second, with blanks inside its brackets, and holds the key twice; a
    // later section repeats its name. A lookup that takes the wrong match therefore gives 9, 1 or
    // finds Gradnetz.
    const ProfileFile profile = ProfileFile::FromBytes(
        "; comment\r\n"
        "[Other]\r\n"
        "Speedbar=9\r\n"
        "  [ einstellungen ]  \r\n"
        "  SPEEDBAR =  2 \r\n"
        "speedbar=1\r\n"
        "Leer=\r\n"
        "Ort=\"Bad Ems \"\r\n"
        "Name='Jena'\r\n"
        "Halb=\"Jena\r\n"
        "Gemischt=\"Jena'\r\n"
        "[Einstellungen]\r\n"
        "Gradnetz=1\r\n");
    EXPECT_EQ(Value(profile, "Einstellungen", "Speedbar"), QStringLiteral("2"));
    EXPECT_EQ(Value(profile, "Other", "speedbar"), QStringLiteral("9"));
    // Blanks around the names asked for are ignored as well.
    EXPECT_EQ(Value(profile, " Einstellungen ", " speedbar"), QStringLiteral("2"));
    // "Leer=" is an entry with an empty value, so the answer is not "<missing>".
    EXPECT_EQ(Value(profile, "Einstellungen", "Leer"), QString());
    // A value in a pair of quotes, double or single, is read without them.
    EXPECT_EQ(Value(profile, "Einstellungen", "Ort"), QStringLiteral("Bad Ems "));
    EXPECT_EQ(Value(profile, "Einstellungen", "Name"), QStringLiteral("Jena"));
    // A quote without an equal partner at the other end belongs to the value.
    EXPECT_EQ(Value(profile, "Einstellungen", "Halb"), QStringLiteral("\"Jena"));
    EXPECT_EQ(Value(profile, "Einstellungen", "Gemischt"), QStringLiteral("\"Jena'"));
    // Only the first section of a name is searched.
    EXPECT_EQ(Value(profile, "Einstellungen", "Gradnetz"), QStringLiteral("<missing>"));
    EXPECT_EQ(Value(profile, "Fehlt", "Speedbar"), QStringLiteral("<missing>"));
}

TEST(ProfileFile, CommentsUnclosedSectionsAndByteOrderMarks)
{
    struct Case
    {
        const char *Name;
        QByteArray Bytes;
        const char *Section;
        const char *Key;
        const char *Expected;
    };
    // Each case looks up one key. Where "<missing>" is expected, the bytes do contain text
    // resembling the entry, but in a comment, in another section, before any section or without a
    // key.
    const Case cases[] = {
        {"a ';' line is a comment, not an entry", "[A]\n;x=1\n  ; y=2\nx=3\n", "A", "x", "3"},
        {"a commented key is not found", "[A]\n;y=1\n", "A", ";y", "<missing>"},
        {"a section line without ']' opens a section", "[A]\nx=1\n[B\nx=2\n", "B", "x", "2"},
        {"a section line without ']' ends the one before", "[A]\nx=1\n[B\ny=2\n", "A", "y", "<missing>"},
        {"entries before any section belong to none", "x=1\n[A]\n", "A", "x", "<missing>"},
        {"an entry without a key is none", "[A]\n=1\nx=2\n", "A", "", "<missing>"},
        {"a byte-order mark before the first section", "\xef\xbb\xbf[A]\nx=1\n", "A", "x", "1"},
        {"two byte-order marks before the first section", "\xef\xbb\xbf\xef\xbb\xbf[A]\nx=1\n", "A", "x", "1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(Value(ProfileFile::FromBytes(c.Bytes), c.Section, c.Key), QString::fromUtf8(c.Expected))
            << c.Name;
}

TEST(ProfileFile, EntriesListEachKeyOnceInFileOrder)
{
    // Two entries remain: the comment and the line without '=' are none, "A=3" repeats a, and d
    // stands in a second section of the same name.
    const ProfileFile profile = ProfileFile::FromBytes(
        "[Dateien]\r\na=1\r\n; c=0\r\nb = 2\r\nA=3\r\nohne Wert\r\n[dateien]\r\nd=4\r\n");
    const QList<ProfileFile::Entry> files = profile.Entries(QStringLiteral("DATEIEN"));
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].Key, QStringLiteral("a"));
    EXPECT_EQ(files[0].Value, QStringLiteral("1"));
    EXPECT_EQ(files[1].Key, QStringLiteral("b"));
    EXPECT_EQ(files[1].Value, QStringLiteral("2"));
    EXPECT_TRUE(profile.Entries(QStringLiteral("Fehlt")).isEmpty());
}

TEST(ProfileFile, SettingReplacesTheFirstEntryAndKeepsEveryOtherLine)
{
    ProfileFile profile = ProfileFile::FromBytes("; Kopf\n[A]\nx = 1\nx=2\n\n[B]\ny=3\n");
    // Finds "x = 1" in [A] despite the other case and rewrites it as "x=5"; the second x stays.
    profile.Set(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("5"));
    // Goes in behind "x=2", before the blank line that separates [B].
    profile.Set(QStringLiteral("A"), QStringLiteral("neu"), QStringLiteral("6"));
    // No such section exists and the last line is not blank, so a blank line, the header and the
    // entry are added at the end.
    profile.Set(QStringLiteral("C"), QStringLiteral("z"), QStringLiteral("7"));
    EXPECT_EQ(profile.ToBytes(), QByteArray("; Kopf\n[A]\nx=5\nx=2\nneu=6\n\n[B]\ny=3\n\n[C]\nz=7\n"));
}

// Every line that is not changed comes back byte for byte: its own line
// end, its code page, the byte-order marks in front of the text.
TEST(ProfileFile, WritingKeepsEveryOtherByteAsItWas)
{
    struct Case
    {
        const char *Name;
        QByteArray Before;
        QByteArray After; // after Ort := "Jena" in [S]
    };
    // Where an entry is added after "a=1", the header's CR LF is used both for the new line and
    // for the old last line, which had no end. Replaced lines keep the end they had, even if their
    // neighbours differ.
    const Case cases[] = {
        {"mixed line ends", "[S]\r\nOrt=Bonn\na=1\r\nb=2\n", "[S]\r\nOrt=Jena\na=1\r\nb=2\n"},
        {"lone CR inside a line", "[S]\na=1\rb\nOrt=x\n", "[S]\na=1\rb\nOrt=Jena\n"},
        {"no line end at the end", "[S]\nOrt=Bonn", "[S]\nOrt=Jena"},
        {"entry added after a last line without end", "[S]\r\na=1", "[S]\r\na=1\r\nOrt=Jena\r\n"},
        {"doubled byte-order mark", "\xef\xbb\xbf\xef\xbb\xbf[S]\r\nOrt=K\xc3\xb6ln\n;\xc3\xa4\r\n",
         "\xef\xbb\xbf\xef\xbb\xbf[S]\r\nOrt=Jena\n;\xc3\xa4\r\n"},
        {"Windows-1252 with unassigned bytes", "[S]\nOrt=K\xf6ln\n;\x81\x8d\x8f\x90\x9d\n",
         "[S]\nOrt=Jena\n;\x81\x8d\x8f\x90\x9d\n"},
    };
    for (const Case &c : cases) {
        ProfileFile profile = ProfileFile::FromBytes(c.Before);
        // Checked on a fresh profile without any change, so a fault in reading or writing shows
        // apart from one in Set.
        EXPECT_EQ(ProfileFile::FromBytes(c.Before).ToBytes(), c.Before) << c.Name;
        profile.Set(QStringLiteral("S"), QStringLiteral("Ort"), QStringLiteral("Jena"));
        EXPECT_EQ(profile.ToBytes(), c.After) << c.Name;
    }
}

TEST(ProfileFile, AUtf8ByteOrderMarkIsKept)
{
    ProfileFile profile = ProfileFile::FromBytes("\xef\xbb\xbf[S]\nOrt=K\xc3\xb6ln\n");
    EXPECT_EQ(Value(profile, "S", "Ort"), QStringLiteral("Köln"));
    // The new value has a letter outside ASCII: it must be written as the two bytes of UTF-8,
    // matching the text behind the mark.
    profile.Set(QStringLiteral("S"), QStringLiteral("Ort"), QStringLiteral("Jülich"));
    EXPECT_EQ(profile.ToBytes(), QByteArray("\xef\xbb\xbf[S]\nOrt=J\xc3\xbclich\n"));
}

TEST(ProfileFile, ValuesWithLineBreaksStayOnTheirLine)
{
    ProfileFile profile;
    // CR and LF each become one blank, hence two blanks after "Bonn" and one after the bracket.
    // Reading the bytes back shows that the text opened no section of its own.
    profile.Set(QStringLiteral("S"), QStringLiteral("Ort"), QStringLiteral("Bonn\r\n[Boese]\nk=v"));
    const ProfileFile again = ProfileFile::FromBytes(profile.ToBytes());
    EXPECT_EQ(Value(again, "S", "Ort"), QStringLiteral("Bonn  [Boese] k=v"));
    EXPECT_EQ(Value(again, "Boese", "k"), QStringLiteral("<missing>"));
}

TEST(ProfileFile, ReadsAnyBytesWithoutFailing)
{
    // The third input contains zero bytes, so its length is given; the ten bytes take in the
    // literal's closing zero. An incomplete mark of two bytes stays part of the text, and the last
    // input is 900,000 bytes of marks alone.
    const QByteArray inputs[] = {QByteArray("["), QByteArray("[[]]]\n=\n=="),
                                 QByteArray("\0\xff\xfe[\0]\r\r\n", 10), QByteArray(4000, '['),
                                 QByteArray("\xef\xbb\xbf"), QByteArray("\xef\xbb"), QByteArray("\n\n\r"),
                                 QByteArray("\xef\xbb\xbf").repeated(300000)};
    for (const QByteArray &bytes : inputs) {
        ProfileFile profile = ProfileFile::FromBytes(bytes);
        EXPECT_EQ(profile.ToBytes(), bytes);
        QString value;
        // The result does not matter here; the lookup only has to get through the input.
        profile.Find(QStringLiteral("a"), QStringLiteral("b"), value);
        profile.Set(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        // Even after such input, an entry that was set must be found when the written bytes are
        // read again.
        EXPECT_EQ(Value(ProfileFile::FromBytes(profile.ToBytes()), "a", "b"), QStringLiteral("c"));
    }
}

TEST(ProfileFile, LoadGivesAnEmptyProfileForAnythingUnread)
{
    QTemporaryDir dir;
    // Filled first, so that contents surviving the failed load would show in the checks below.
    ProfileFile profile = ProfileFile::FromBytes("[A]\nx=1\n");
    EXPECT_EQ(ProfileFile::Load(dir.filePath(QStringLiteral("fehlt.ini")), profile), OutsideFileStatus::Missing);
    EXPECT_EQ(Value(profile, "A", "x"), QStringLiteral("<missing>"));
    EXPECT_EQ(profile.ToBytes(), QByteArray());
}
