// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/ListDirectory.h"
#include "testsupport/MessageRecorder.h"

#include "app/NumberFields.h"
#include "locations/StandortEintrag.h"
#include "locations/StandortList.h"
#include "locations/StandortListFile.h"

#include "app/ProgramPaths.h"
#include "testsupport/FileSizeLimit.h"
#include "testsupport/PipeWriter.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Runs in a fresh current directory, where the list file is looked for.
class ListFileTest : public testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running, so no test writes its STAEDTE.DAT
    // into a directory it did not mean to use.
    void SetUp() override { ASSERT_TRUE(Directory.Entered()); }

    ListDirectory Directory;
    DataPlaces Places; // none but the current directory, unless a test sets them
};

TEST_F(ListFileTest, ReadsEntriesSkipsCommentsAndSorts)
{
    // Mixes CR LF and LF line ends and leaves the last line without one. The line with Bonn starts
    // with a space and is skipped just like the comment and the two empty lines, so three of the
    // four places remain.
    ASSERT_TRUE(WriteAll(QStringLiteral("STAEDTE.DAT"),
        "# Kommentar\r\n"
        "Wien\t48.21\t-16.37\t1\r\n"
        " Bonn\t50.73\t-7.10\t1\r\n"
        "\r\n"
        "bern\t46.95\t-7.45\t1\n"
        "\n"
        "Aachen\t50.78\t-6.08\t1"));
    StandortList list;
    ASSERT_TRUE(list.ReadFile(QStringLiteral("STAEDTE.DAT")));
    EXPECT_EQ(list.Entries(), QStringList({QStringLiteral("Aachen\t50.78\t-6.08\t1"),
                                  QStringLiteral("bern\t46.95\t-7.45\t1"), QStringLiteral("Wien\t48.21\t-16.37\t1")}));
}

TEST_F(ListFileTest, OnlyCommentsGiveAnEmptyList)
{
    ASSERT_TRUE(WriteAll(QStringLiteral("STAEDTE.DAT"), "# eins\r\n   Wien\t48.21\t-16.37\t1\r\n\r\n"));
    StandortList list;
    // A readable file without entries is a success with Count() 0, not a read error.
    EXPECT_TRUE(list.ReadFile(QStringLiteral("STAEDTE.DAT")));
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ListFileTest, ReadsWindows1252AndUtf8Umlauts)
{
    // The byte FC before an "n" is not valid UTF-8, so this file must be read as code page 1252.
    // The second file holds the same names as valid UTF-8, and both must give equal entries.
    ASSERT_TRUE(WriteAll(QStringLiteral("ansi.dat"), "M\xFCnchen\t48.14\t-11.58\t1\r\n\xC4gypten\t1\t2\t3\r\n"));
    ASSERT_TRUE(WriteAll(QStringLiteral("utf8.dat"), "M\xC3\xBCnchen\t48.14\t-11.58\t1\r\n\xC3\x84gypten\t1\t2\t3\r\n"));
    const QStringList expected = {QStringLiteral("\u00C4gypten\t1\t2\t3"), QStringLiteral("M\u00FCnchen\t48.14\t-11.58\t1")};
    StandortList ansi;
    StandortList utf8;
    ASSERT_TRUE(ansi.ReadFile(QStringLiteral("ansi.dat")));
    ASSERT_TRUE(utf8.ReadFile(QStringLiteral("utf8.dat")));
    EXPECT_EQ(ansi.Entries(), expected);
    EXPECT_EQ(utf8.Entries(), expected);
}

TEST_F(ListFileTest, LongLinesAndNamesAreCut)
{
    const QByteArray longName(60, 'n');
    const QByteArray longZone(300, '9');
    ASSERT_TRUE(WriteAll(QStringLiteral("STAEDTE.DAT"), longName + "\t1\t2\t3\r\nKurz\t1\t2\t" + longZone + "\r\nZuletzt\t1\t2\t3\r\n"));
    StandortList list;
    ASSERT_TRUE(list.ReadFile(QStringLiteral("STAEDTE.DAT")));
    ASSERT_EQ(list.Count(), 3);
    // "Kurz\t1\t2\t" takes 9 characters, and the whole entry is cut at 151, which leaves 142 of
    // the 300 nines. The rest of the line is dropped and does not become an entry of its own,
    // hence the count of 3.
    EXPECT_EQ(list.At(0), QStringLiteral("Kurz\t1\t2\t") + QString(151 - 9, QLatin1Char('9')));
    // The name alone is cut, from 60 to 50 characters; the fields behind it stay.
    EXPECT_EQ(list.At(1), QString(50, QLatin1Char('n')) + QStringLiteral("\t1\t2\t3"));
    EXPECT_EQ(list.At(2), QStringLiteral("Zuletzt\t1\t2\t3"));
}

TEST(StandortListOrder, IgnoresCaseAndSortsUmlautsWithTheirLetter)
{
    StandortList list;
    // Insert has to find the sorted place for each name, as they come in no order. By plain
    // character codes "ulm" would follow "Zürich", and the names with a leading umlaut would come
    // last.
    for (const char *name : {"Zürich", "ulm", "Überlingen", "Essen", "Äthiopien", "Berlin", "Augsburg"})
        list.Insert(QString::fromUtf8(name));
    // The umlaut counts as its base letter: "Äthiopien" precedes "Augsburg" because t comes before
    // u, and "Überlingen" precedes "ulm" because b comes before l.
    EXPECT_EQ(list.Entries(), QStringList({QStringLiteral("\u00C4thiopien"), QStringLiteral("Augsburg"),
                                  QStringLiteral("Berlin"), QStringLiteral("Essen"), QStringLiteral("\u00DCberlingen"),
                                  QStringLiteral("ulm"), QStringLiteral("Z\u00FCrich")}));
}

TEST(StandortListOrder, PrefixSearchStartsAtTheSecondEntry)
{
    StandortList list;
    for (const char *name : {"Aa", "Ab", "Ac", "Ba"})
        list.Insert(QString::fromLatin1(name));
    // Rows 0 to 2 all match "a", but the search begins at row 1 and looks at row 0 last, so the
    // answer is 1. "AA" fits row 0 alone and is still found there.
    EXPECT_EQ(list.FindPrefix(QStringLiteral("a")), 1);
    EXPECT_EQ(list.FindPrefix(QStringLiteral("AA")), 0);
    EXPECT_EQ(list.FindPrefix(QStringLiteral("b")), 3);
    // An empty prefix fits every entry, so it gives the row where the search starts.
    EXPECT_EQ(list.FindPrefix(QString()), 1);
    EXPECT_EQ(list.FindPrefix(QStringLiteral("x")), -1);

    StandortList one;
    one.Insert(QStringLiteral("Einzig"));
    // With a single entry there is no row 1, and the search comes round to row 0. An empty list
    // gives -1.
    EXPECT_EQ(one.FindPrefix(QString()), 0);
    EXPECT_EQ(StandortList().FindPrefix(QString()), -1);
}

TEST_F(ListFileTest, SaveWritesSortedAnsiWithCrLfAndNoComments)
{
    ASSERT_TRUE(WriteAll(QStringLiteral("STAEDTE.DAT"), "# Kopf\nZ\xFCrich\t47.38\t-8.54\t1\nBasel\t47.56\t-7.59\t1\n"));
    StandortList list;
    ASSERT_TRUE(LoadStandortList(list, Places, nullptr));
    // The save goes to the file the load found in the current directory. The comment line is not
    // kept in the list and is therefore gone from the file afterwards.
    ASSERT_TRUE(SaveStandortList(list, Places, nullptr));
    // Basel moves to the front, LF becomes CR LF, and the ü is written as the single byte FC
    // again.
    EXPECT_EQ(ReadAll(QStringLiteral("STAEDTE.DAT")),
        QByteArray("Basel\t47.56\t-7.59\t1\r\nZ\xFCrich\t47.38\t-8.54\t1\r\n"));
    EXPECT_TRUE(QDir().entryList(QDir::Files).size() == 1) << "no temporary file left";
}

TEST_F(ListFileTest, MissingFileIsReported)
{
    // Made before the call whose message boxes it is to record.
    MessageRecorder boxes;
    StandortList list;
    EXPECT_FALSE(LoadStandortList(list, Places, nullptr));
    ASSERT_EQ(boxes.Seen().size(), 1);
    // No file was found, so the text has just the bare name. A file that is found but refused is
    // named with its full path, see ARefusedFileIsReportedAsUnreadable.
    EXPECT_EQ(boxes.Seen()[0].Text, QStringLiteral("Fehler beim Lesen der Daten\nSTAEDTE.DAT"));
    EXPECT_EQ(boxes.Seen()[0].Caption, QStringLiteral("Fehler"));
    EXPECT_EQ(boxes.Seen()[0].Icon, MessageIcon::Stop);
}

// The program's data places in a folder of the test: an installed tree
// (its shipped folder and the user's data folder) and a program folder.
class PlacedListTest : public ListFileTest
{
protected:
    void SetUp() override
    {
        // The override replaces the base version, so the check of the current directory has to be
        // called here.
        ListFileTest::SetUp();
        // "data/ortolan" is left out on purpose of the tests below: a save must be able to create
        // it, and one test puts a file in its place.
        for (const char *folder : {"usr/share/ortolan", "Ortolan", "data"})
            ASSERT_TRUE(QDir().mkpath(Tree.filePath(folder)));
    }

    // Sets Places for a program in usr/bin: the shipped list lies in usr/share/ortolan and the
    // user's copy in data/ortolan. Call it before loading or saving, as both get Places. No
    // program file has to exist at the given path.
    void Install()
    {
        Places = LayoutFor(Tree.filePath("usr/bin/ortolanx"), {Tree.filePath("config"), Tree.filePath("data")}).Data;
    }
    // Here the list lies in the program's own folder and no user folders are given, so a save has
    // to go back to that same file.
    void BesideTheProgram() { Places = LayoutFor(Tree.filePath("Ortolan/ortolanx"), {}).Data; }

    // Apart from the current directory, so that a file written there by mistake can be told from
    // one in the tree.
    QTemporaryDir Tree;
};

TEST_F(PlacedListTest, TheShippedListIsNeverWrittenItsChangedCopyGoesToTheUser)
{
    Install();
    const QString shipped = Tree.filePath("usr/share/ortolan/STAEDTE.DAT");
    const QString user = Tree.filePath("data/ortolan/STAEDTE.DAT");
    const QByteArray original = "Basel\t47.56\t-7.59\t1\r\n";
    ASSERT_TRUE(WriteAll(shipped, original));

    StandortList list;
    ASSERT_TRUE(LoadStandortList(list, Places, nullptr));
    list.Insert(QStringLiteral("Wien\t48.21\t-16.37\t1"));
    // The list was read from the shipped file, yet the save chooses the user's folder and creates
    // "ortolan" in it.
    ASSERT_TRUE(SaveStandortList(list, Places, nullptr));
    EXPECT_EQ(ReadAll(shipped), original);
    EXPECT_EQ(ReadAll(user), QByteArray("Basel\t47.56\t-7.59\t1\r\nWien\t48.21\t-16.37\t1\r\n"));

    // The next start reads the user's copy, and saves go there again.
    StandortList again;
    ASSERT_TRUE(LoadStandortList(again, Places, nullptr));
    // The shipped file still has one entry, so a count of 2 proves that the user's copy was read
    // in preference to it.
    EXPECT_EQ(again.Count(), 2);
    again.Remove(0);
    ASSERT_TRUE(SaveStandortList(again, Places, nullptr));
    EXPECT_EQ(ReadAll(user), QByteArray("Wien\t48.21\t-16.37\t1\r\n"));
    EXPECT_EQ(ReadAll(shipped), original);
    EXPECT_TRUE(QDir().entryList(QDir::Files).isEmpty()) << "nothing written to the current directory";
}

TEST_F(PlacedListTest, AListBesideTheProgramIsFoundFromAnyFolderAndWrittenBackThere)
{
    BesideTheProgram();
    const QString beside = Tree.filePath("Ortolan/STAEDTE.DAT");
    ASSERT_TRUE(WriteAll(beside, "Basel\t47.56\t-7.59\t1\r\n"));
    StandortList list;
    // The current directory is another folder and holds no list; the file is found through Places
    // alone.
    ASSERT_TRUE(LoadStandortList(list, Places, nullptr));
    list.Insert(QStringLiteral("Bern\t46.95\t-7.45\t1"));
    ASSERT_TRUE(SaveStandortList(list, Places, nullptr));
    EXPECT_EQ(ReadAll(beside), QByteArray("Basel\t47.56\t-7.59\t1\r\nBern\t46.95\t-7.45\t1\r\n"));
    EXPECT_TRUE(QDir().entryList(QDir::Files).isEmpty()) << "nothing written to the current directory";
}

TEST_F(PlacedListTest, AFailedSaveNamesTheFileItWasWriting)
{
    Install();
    ASSERT_TRUE(WriteAll(Tree.filePath("usr/share/ortolan/STAEDTE.DAT"), "Basel\t47.56\t-7.59\t1\r\n"));
    // The user's data folder cannot be made: a file stands in its place.
    ASSERT_TRUE(WriteAll(Tree.filePath("data/ortolan"), "kein Ordner"));
    StandortList list;
    // There is no list in the user's folder, so this falls back to the shipped one. The recorder
    // is made after it and sees only the boxes of the save.
    ASSERT_TRUE(LoadStandortList(list, Places, nullptr));
    MessageRecorder boxes;
    EXPECT_FALSE(SaveStandortList(list, Places, nullptr));
    ASSERT_EQ(boxes.Seen().size(), 1);
    // The text names the target of the save, not the shipped file the list came from.
    EXPECT_EQ(boxes.Seen()[0].Text,
        QStringLiteral("Liste kann nicht gespeichert werden!\n") + Tree.filePath("data/ortolan/STAEDTE.DAT"));
}

TEST_F(ListFileTest, OnlyARegularFileOfSaneSizeIsRead)
{
    // Opening a pipe for reading normally waits until somebody writes, and /dev/zero never ends,
    // so neither may be read like a plain file.
    ASSERT_EQ(::mkfifo("pipe.dat", 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", "zero.dat"), 0);
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("folder.dat")));
    {
        // The block closes the file before it is read below.
        QFile huge(QStringLiteral("huge.dat"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.write("Wien\t48.21\t-16.37\t1\r\n") > 0);
        // One byte over the limit. The file starts with a good entry, so the size alone must cause
        // the refusal, and no part of the file may end up in the list.
        ASSERT_TRUE(huge.resize(StandortList::MaxFileSize + 1)); // sparse: costs no disk
    }
    for (const char *name : {"pipe.dat", "zero.dat", "folder.dat", "huge.dat"}) {
        SCOPED_TRACE(name);
        const QString path = QString::fromLatin1(name);
        StandortList list;
        // Offers a good entry through the path while ReadFile runs. Finish() must return false,
        // which shows that ReadFile refused the file without waiting for that entry.
        PipeWriter writer(path, "Wien\t48.21\t-16.37\t1\r\n");
        EXPECT_FALSE(list.ReadFile(path));
        EXPECT_EQ(list.Count(), 0);
        EXPECT_FALSE(writer.Finish()) << "waited for a writer";
    }
}

TEST_F(ListFileTest, ARefusedFileIsReportedAsUnreadable)
{
    // The pipe has the name of the list, so the search finds it and the failure comes from the
    // reading.
    ASSERT_EQ(::mkfifo("STAEDTE.DAT", 0600), 0);
    MessageRecorder boxes;
    StandortList list;
    PipeWriter writer(QStringLiteral("STAEDTE.DAT"), "Wien\t48.21\t-16.37\t1\r\n");
    EXPECT_FALSE(LoadStandortList(list, Places, nullptr));
    EXPECT_EQ(boxes.Texts(),
        QStringList{QStringLiteral("Fehler beim Lesen der Daten\n") + QDir::current().absoluteFilePath("STAEDTE.DAT")});
}

TEST_F(ListFileTest, AListCutAtLoadingIsSaidOnceAndNeverSavedOverTheFile)
{
    QByteArray bytes;
    // Five entries more than a list can hold, so that the load has to leave some out.
    const int inFile = StandortList::MaxEntries + 5;
    // Six digits with leading zeros make the sorted order equal to the order in the file.
    for (int i = 0; i < inFile; ++i)
        bytes += QStringLiteral("Ort %1\t1\t2\t3\r\n").arg(i, 6, 10, QLatin1Char('0')).toLatin1();
    ASSERT_TRUE(WriteAll(QStringLiteral("STAEDTE.DAT"), bytes));

    MessageRecorder boxes;
    StandortList list;
    // A cut list still counts as loaded; WasCut() and one information box tell the difference.
    ASSERT_TRUE(LoadStandortList(list, Places, nullptr));
    EXPECT_TRUE(list.WasCut());
    EXPECT_EQ(list.Count(), StandortList::MaxEntries);
    ASSERT_EQ(boxes.Seen().size(), 1);
    EXPECT_EQ(boxes.Seen()[0].Caption, QStringLiteral("Information"));
    EXPECT_TRUE(boxes.Seen()[0].Text.contains(QStringLiteral("32767"))) << boxes.Seen()[0].Text.toStdString();

    // Room for a new entry does not make the list complete. Its entries changed, but the five left
    // out are still missing, and a save would delete them from the file.
    list.Remove(0);
    // "Neu" sorts before every "Ort", hence row 0.
    EXPECT_EQ(list.Insert(QStringLiteral("Neu\t1\t2\t3")), 0);
    EXPECT_FALSE(SaveStandortList(list, Places, nullptr));
    // WriteFile refuses by itself too, so a caller that goes past SaveStandortList cannot
    // overwrite the file either.
    EXPECT_FALSE(list.WriteFile(QStringLiteral("STAEDTE.DAT")));
    EXPECT_EQ(boxes.Seen().size(), 1) << "said once, at loading";
    EXPECT_EQ(ReadAll(QStringLiteral("STAEDTE.DAT")), bytes);

    ASSERT_TRUE(WriteAll(QStringLiteral("STAEDTE.DAT"), "Wien\t48.21\t-16.37\t1\r\n"));
    // Reading a file that fits clears the mark of the cut, and writing is allowed again.
    ASSERT_TRUE(list.ReadFile(QStringLiteral("STAEDTE.DAT")));
    EXPECT_FALSE(list.WasCut()) << "a list that fits is saved again";
    EXPECT_TRUE(list.WriteFile(QStringLiteral("STAEDTE.DAT")));
}

TEST_F(ListFileTest, SavingAndReadingAgainKeepsEveryName)
{
    // A stray code-page byte in a comment makes the file code page 1252, so
    // its UTF-8 bytes become two characters each; without the comment they
    // would read back as UTF-8.
    const struct {
        // Shown by SCOPED_TRACE when a check of this case fails.
        const char *name;
        QByteArray file;
    } cases[] = {
        {"code page with UTF-8 bytes", "# caf\xE9\r\nK\xC3\xB6ln\t50.94\t-6.96\t1\r\n"},
        {"code page with UTF-8 bytes and others", "# caf\xE9\r\nK\xC3\xB6ln\t50.94\t-6.96\t1\r\nZ\xFCrich\t47.38\t-8.54\t1\r\n"},
        {"code page", "# caf\xE9\r\nK\xF6ln\t50.94\t-6.96\t1\r\n"},
        {"UTF-8", "K\xC3\xB6ln\t50.94\t-6.96\t1\r\n\xC3\x84gypten\t1\t2\t3\r\n"},
        {"UTF-8 beyond the code page", "\xC5\x81\xC3\xB3" "d\xC5\xBA\t51.77\t-19.46\t1\r\n"},
        {"ASCII", "Bonn\t50.73\t-7.10\t1\r\n"},
        {"a character beyond 16 bits where names and entries are cut",
            QByteArray(StandortEintrag::MaxOrtLength - 1, 'b') + "\xF0\x9F\x8C\x8D\t1\t2\t3\r\nOrt\t1\t2\t"
                + QByteArray(StandortEintrag::MaxEintragLength - 9 - 1, '9') + "\xF0\x9F\x8C\x8D\r\n"},
        {"UTF-8 with two byte-order marks", "\xEF\xBB\xBF\xEF\xBB\xBFWien\t48.21\t-16.37\t1\r\n"},
    };
    // Each file is read, written and read again, then once more, because an encoding chosen
    // wrongly may show only in the second round. Łódź has letters that code page 1252 lacks, so it
    // cannot be saved in that form. The character beyond 16 bits takes two QString units and lies
    // across the cut; half of it could not be written and read back.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(WriteAll(QStringLiteral("STAEDTE.DAT"), c.file));
        StandortList first;
        ASSERT_TRUE(first.ReadFile(QStringLiteral("STAEDTE.DAT")));
        ASSERT_TRUE(first.WriteFile(QStringLiteral("STAEDTE.DAT")));
        StandortList second;
        ASSERT_TRUE(second.ReadFile(QStringLiteral("STAEDTE.DAT")));
        EXPECT_EQ(second.Entries(), first.Entries());
        ASSERT_TRUE(second.WriteFile(QStringLiteral("STAEDTE.DAT")));
        StandortList third;
        ASSERT_TRUE(third.ReadFile(QStringLiteral("STAEDTE.DAT")));
        // Compared with the first reading and not the second, so that small changes cannot add up
        // unnoticed.
        EXPECT_EQ(third.Entries(), first.Entries());
    }
}

TEST_F(ListFileTest, FailedSaveKeepsTheOldFileAndIsReported)
{
    const QByteArray old = "Basel\t47.56\t-7.59\t1\r\n";
    ASSERT_TRUE(WriteAll(QStringLiteral("STAEDTE.DAT"), old));
    StandortList list;
    // With CR LF these entries take 2890 bytes (10 of 13, 90 of 14 and 100 of 15), well over the
    // limit of 1024 set below, so the write fails partway.
    for (int i = 0; i < 200; ++i)
        list.Insert(QStringLiteral("Ort %1\t1\t2\t3").arg(i));

    MessageRecorder boxes;
    {
        // Holds for this block only; the checks after it run without the limit.
        FileSizeLimit limit(1024);
        EXPECT_FALSE(SaveStandortList(list, Places, nullptr));
    }
    EXPECT_EQ(ReadAll(QStringLiteral("STAEDTE.DAT")), old);
    ASSERT_EQ(boxes.Seen().size(), 1);
    EXPECT_EQ(boxes.Seen()[0].Text,
        QStringLiteral("Liste kann nicht gespeichert werden!\n") + QDir::current().absoluteFilePath("STAEDTE.DAT"));
    EXPECT_EQ(boxes.Seen()[0].Caption, QStringLiteral("Fehler"));
    // The list in memory is untouched by the failure, so the user's entries are not lost with it.
    EXPECT_EQ(list.Count(), 200);
}
}

namespace
{
TEST(ShippedList, EveryEntryIsAValidPlace)
{
    // ORTOLAN_DATA_DIR must be a string literal, as the compiler joins it with the file name.
    const QString path = QStringLiteral(ORTOLAN_DATA_DIR "/STAEDTE.DAT");
    StandortList list;
    ASSERT_TRUE(list.ReadFile(path)) << path.toStdString();
    // A lower bound, so places can be added without changing the test, while a list that is mostly
    // skipped on reading fails.
    EXPECT_GE(list.Count(), 150);
    for (const QString &entry : list.Entries()) {
        auto felder = StandortEintrag::Split(entry);
        const std::string shown = entry.toStdString();
        EXPECT_FALSE(felder.Ort.isEmpty()) << shown;
        EXPECT_LE(felder.Ort.size(), StandortEintrag::MaxTypedOrtLength) << shown;
        // ToStandort would turn a mistyped number into 0 without a word. ParseRealField reports it
        // in Error.
        const RealField breite = ParseRealField(felder.Breite);
        const RealField laenge = ParseRealField(felder.Laenge);
        const RealField zone = ParseRealField(felder.Zeitzone);
        EXPECT_FALSE(breite.Error || laenge.Error || zone.Error) << shown;
        // Both bounds are exclusive: 89.99 itself already fails.
        EXPECT_TRUE(breite.Value > -89.99 && breite.Value < 89.99) << shown;
        EXPECT_TRUE(laenge.Value > -179.99 && laenge.Value < 179.99) << shown;
        EXPECT_TRUE(zone.Value >= -12 && zone.Value <= 12) << shown;
    }
    // One place in each quarter of the globe guards the signs: latitude north
    // positive, longitude west positive, zone east positive.
    for (const QString &expected : {QStringLiteral("Wien\t48.21\t-16.37\t1"),
             QStringLiteral("New York\t40.71\t74.01\t-5"), QStringLiteral("Sydney\t-33.87\t-151.21\t10"),
             QStringLiteral("Buenos Aires\t-34.60\t58.38\t-3")}) {
        // The + 1 takes the tab into the prefix. "Wien\t" fits only a place with exactly that
        // name, whereas "Wien" would also fit longer names.
        const int row = list.FindPrefix(expected.left(TabFieldLength(expected) + 1));
        // Must be fatal, since -1 is no row that At could be asked for.
        ASSERT_GE(row, 0) << expected.toStdString();
        EXPECT_EQ(list.At(row), expected);
    }
    EXPECT_GE(list.FindPrefix(QStringLiteral("M\u00FCnchen\t")), 0);
}

// The shipped file is already in the form a save writes (sorted, no
// comment lines), so the user's first change loses nothing of it.
TEST_F(ListFileTest, SavingTheShippedListChangesNoByte)
{
    // The bytes are taken before any StandortList sees them. An empty result has to stop the test,
    // or two empty files could compare equal.
    const QByteArray shipped = ReadAll(QStringLiteral(ORTOLAN_DATA_DIR "/STAEDTE.DAT"));
    ASSERT_FALSE(shipped.isEmpty());
    // WriteFile writes to the path it is given, so the test works on a copy and leaves the shipped
    // file alone.
    ASSERT_TRUE(WriteAll(QStringLiteral("STAEDTE.DAT"), shipped));
    StandortList list;
    ASSERT_TRUE(list.ReadFile(QStringLiteral("STAEDTE.DAT")));
    ASSERT_TRUE(list.WriteFile(QStringLiteral("STAEDTE.DAT")));
    EXPECT_EQ(ReadAll(QStringLiteral("STAEDTE.DAT")), shipped);
}
}

namespace
{
TEST(StandortListOrder, AFullListRefusesAnotherEntry)
{
    StandortList list;
    // The leading zeros put each new entry at the end, so Insert returns i.
    for (int i = 0; i < StandortList::MaxEntries; ++i)
        ASSERT_EQ(list.Insert(QStringLiteral("Ort %1").arg(i, 5, 10, QLatin1Char('0'))), i);
    // This name would sort to row 0. The refusal gives -1, and no entry is pushed out to make
    // room.
    EXPECT_EQ(list.Insert(QStringLiteral("Noch einer")), -1);
    EXPECT_EQ(list.Count(), StandortList::MaxEntries);
}
}

namespace
{
TEST_F(ListFileTest, AnyBytesGiveWellFormedEntries)
{
    // A fixed seed repeats the same files on each run with the same C library, so a failure can be
    // reproduced.
    std::srand(5);
    for (int round = 0; round < 50; ++round) {
        // The length runs from 0 to 1999, so an empty file is possible and must also be read with
        // success.
        QByteArray bytes(std::rand() % 2000, '\0');
        // One byte in four is a tab, CR, LF, space or #, which gives many short lines, comments
        // and fields. The others take any value, including zero and sequences that are not UTF-8.
        for (char &byte : bytes)
            byte = static_cast<char>(std::rand() % 4 == 0 ? "\t\r\n #"[std::rand() % 5] : std::rand() % 256);
        ASSERT_TRUE(WriteAll(QStringLiteral("STAEDTE.DAT"), bytes));
        StandortList list;
        ASSERT_TRUE(list.ReadFile(QStringLiteral("STAEDTE.DAT")));
        for (const QString &entry : list.Entries()) {
            EXPECT_FALSE(entry.isEmpty());
            // The limit counts QString units after decoding, not bytes of the file.
            EXPECT_LE(entry.size(), StandortEintrag::MaxEintragLength);
            EXPECT_FALSE(entry.startsWith(QLatin1Char('#')) || entry.startsWith(QLatin1Char(' ')));
            EXPECT_FALSE(entry.contains(QLatin1Char('\n')));
            EXPECT_LE(StandortEintrag::ToStandort(entry, false).Ort.size(), StandortEintrag::MaxOrtLength);
        }
    }
}
}
