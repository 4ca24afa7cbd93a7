// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/Commands.h"
#include "app/ProgramPaths.h"
#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "app/Standort.h"
#include "testsupport/ListDirectory.h"
#include "testsupport/CsvRows.h"
#include "testsupport/EnglishCatalogue.h"
#include "testsupport/MessageRecorder.h"
#include "platform/Printer.h"
#include "platform/Scroller.h"
#include "satellites/tests/FileLines.h"
#include "satellites/SatelliteFile.h"
#include "satellites/SatelliteLine.h"
#include "satellites/SatelliteListWindow.h"

#include <QCoreApplication>
#include <QIcon>

#include <gtest/gtest.h>

namespace {

// The location a program starts with, and its lines under the list.
const Standort DefaultPlace;
// The first entry is a line of one blank that sets the place apart from the satellites. With it
// the place takes four lines, and the line counts further down rest on that 4.
const QStringList DefaultPlaceLines = {" ", "  Länge    = 10.00 Ost", "  Breite   = 50.00 Nord",
                                       "  Ort      = Standartvorgabe"};

// The satellite file of the current directory, as the command finds it.
QString FileHere()
{
    // The path is worked out anew on each call, so a test has to enter its ListDirectory before it
    // builds a window.
    return SatelliteFile::FileName(DataPlaces());
}

// A list whose save dialog answers with a fixed path.
class SavingList : public SatelliteListWindow
{
public:
    // The window gets no printer, as these tests only show and save. The base is constructed
    // before Path, so the override below can answer only once construction is over; that is early
    // enough because the path is first asked for on Cmd::Save.
    explicit SavingList(const QString &path)
        : SatelliteListWindow(nullptr, QStringLiteral("Liste mit Satellitenpositionen"), nullptr, FileHere(),
                              DefaultPlace),
          Path(path)
    {
    }

protected:
    // The argument is ignored and no dialog waits for input. What changes between the tests is the
    // suffix of the fixed path: .csv yields rows, .txt the plain text of the list.
    QString AskSaveFileName(const QString &) override { return Path; }

private:
    QString Path;
};

struct ShownList
{
    ShownList() : window(nullptr, QStringLiteral("Liste mit Satellitenpositionen"), &printer, FileHere(), DefaultPlace)
    {
        // The window is shown as part of construction, so a MessageRecorder has to exist before
        // the ShownList if it is to catch what the window reports about its file.
        window.show();
    }
    // Declared before the window, which takes its address: members are built in this order and
    // destroyed in reverse, so the printer outlives the window.
    Printer printer;
    SatelliteListWindow window;
};

}

// Compares the whole pane with lines built by ListLine, the function that formats a single line of
// the file.
TEST(SatelliteListWindow, ListsEveryLineOfTheFileAboveThePlace)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    // Longitudes count west as positive: -19.2 is 19.2° east, and 170 is 170° west, exactly
    // opposite the default place at 10° east, so that satellite cannot be seen from there.
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Astra\t-19.2\r\n# Kommentar\r\n\r\nFern\t170\r\n"));
    MessageRecorder messages;
    ShownList list;
    EXPECT_TRUE(messages.Seen().isEmpty());
    EXPECT_EQ(list.window.objectName(), "OXSATWINDOW");
    EXPECT_EQ(list.window.windowTitle(), "Liste mit Satellitenpositionen");
    EXPECT_EQ(list.window.HelpContext, 2530);
    EXPECT_FALSE(list.window.windowIcon().isNull());
    ASSERT_EQ(list.window.Header()->GetLineCount(), 1);
    EXPECT_EQ(list.window.Header()->GetLine(0),
              "  Name des Satelliten      Position       Richtung     Höhe   Entfernung");
    // The comment and the empty line keep their places as lines of two blanks, so line n of the
    // file stays line n of the pane.
    const QStringList expected = QStringList{ListLine("Astra\t-19.2", DefaultPlace), "  ", "  ",
                                             ListLine("Fern\t170", DefaultPlace)}
        + DefaultPlaceLines;
    EXPECT_EQ(list.window.Pane()->Lines(), expected);
    // The expected lines come from ListLine itself, so this fixed direction is the check that does
    // not depend on that function.
    EXPECT_TRUE(list.window.Pane()->Lines()[0].contains(" 11.94° Ost "));
}

// Both kinds of failure have to end alike: one message, and a window that still opens with the
// lines of the place.
TEST(SatelliteListWindow, MissingOrUnreadableFileIsReportedAndOnlyThePlaceIsListed)
{
    for (bool directory : {false, true}) {
        ListDirectory folder;
        ASSERT_TRUE(folder.Entered());
        if (directory) {
            // A directory of that name exists but cannot be read as a file, which tells
            // "unreadable" apart from "missing".
            ASSERT_TRUE(QDir().mkdir("SATELLIT.DAT"));
        }
        MessageRecorder messages;
        ShownList list;
        // An assertion and not an expectation, because the next lines index the first message. The
        // streamed flag tells which of the two passes failed.
        ASSERT_EQ(messages.Seen().size(), 1) << directory;
        EXPECT_EQ(messages.Seen()[0].Text, "Keine Daten zur Satellitenberechnung gefunden!\nSATELLIT.DAT");
        EXPECT_EQ(messages.Seen()[0].Caption, "Fehler");
        EXPECT_EQ(messages.Seen()[0].Icon, MessageIcon::Stop);
        EXPECT_EQ(list.window.Pane()->Lines(), DefaultPlaceLines);
    }
}

// Looks at the texts handed to the file and to the clipboard directly, without a save dialog.
TEST(SatelliteListWindow, SavesAndCopiesItsLinesUnderTheHeader)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Astra\t-19.2\r\n"));
    ShownList list;
    const QString text = list.window.FileText();
    EXPECT_TRUE(text.startsWith(SatelliteListHeader())) << text.toStdString();
    EXPECT_TRUE(text.contains(ListLine("Astra\t-19.2", DefaultPlace)));
    // The clipboard text reaches down to the lines of the place, not just to the last satellite.
    EXPECT_TRUE(list.window.ClipboardText().contains("  Ort      = Standartvorgabe"));
}

// In English the file is comma-separated, as the csv module reads it by
// default: a name with commas, semicolons and quotes comes back whole.
TEST(SatelliteListWindow, SavesEnglishCsvWithCommas)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Astra, \"1KR\"; 1L\t-19.2\r\nHotbird\t-13\r\n"));
    // Both catalogues are loaded before the window is built and live until the test ends, so the
    // header row and the word for the direction are asked for in English.
    const EnglishCatalogue platform(QStringLiteral("platform")), satellites(QStringLiteral("satellites"));
    ASSERT_TRUE(platform.IsLoaded() && satellites.IsLoaded());
    MessageRecorder messages;
    SavingList list(QDir::current().filePath("liste.csv"));
    list.show();
    ASSERT_TRUE(list.HandleCommand(Cmd::Save));
    // This reader uses the csv module's default comma; the German test below reads its file
    // through a different helper.
    const QList<QStringList> rows = CsvRowsByPythonDefaults("liste.csv");
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].value(0), "Name");
    EXPECT_EQ(rows[0].size(), 7);
    // The sign of the longitude has moved into a column of its own: -19.2 in the file becomes
    // "19.2" and "East".
    EXPECT_EQ(rows[1].mid(0, 3), QStringList({"Astra, \"1KR\"; 1L", "19.2", "East"}));
    EXPECT_EQ(rows[2].mid(0, 2), QStringList({"Hotbird", "13.0"}));
}

TEST(SatelliteListWindow, SavesAsCsvWithARowForEverySatelliteTheListShows)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    // Three of the seven lines become rows. The comment, the empty line, the line without a TAB
    // and the one with "19,2" are left out; a decimal comma is no number for the list, although
    // SatelliteSelection reads it as 19.2.
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Astra; \"1KR\" \t-19.2\r\n# Kommentar\r\n\r\nOhne Zahl\t19,2\r\n"
                                         "Ohne Tabulator\r\nFern\t170\r\nHotbird\t-13\r\n"));
    MessageRecorder messages;
    SavingList list(QDir::current().filePath("liste.csv"));
    list.show();
    ASSERT_TRUE(list.HandleCommand(Cmd::Save));
    EXPECT_TRUE(messages.Seen().isEmpty());

    const QList<QStringList> rows = CsvRowsByPython("liste.csv");
    ASSERT_EQ(rows.size(), 4);
    EXPECT_EQ(rows[0], QStringList({"Name", QStringLiteral("Position (°)"), "Position Ost/West", QStringLiteral("Richtung (°)"),
                                    "Richtung Ost/West", QStringLiteral("Höhe (°)"), "Entfernung (km)"}));
    // The blank between the name and the TAB is kept, so the name comes back exactly as the file
    // has it.
    EXPECT_EQ(rows[1].mid(0, 5), QStringList({"Astra; \"1KR\" ", "19.2", "Ost", "11.94", "Ost"}));
    // A satellite that cannot be seen still gets its row with all seven columns; direction, height
    // and distance are empty, so the columns of the other rows do not shift.
    EXPECT_EQ(rows[2], QStringList({"Fern", "170.0", "West", "", "", "", ""}));
    EXPECT_EQ(rows[3].mid(0, 3), QStringList({"Hotbird", "13.0", "Ost"}));
    // Elevation and distance are the list's own figures.
    for (const auto &[row, fileLine] : {std::pair{1, "Astra; \"1KR\" \t-19.2"}, std::pair{3, "Hotbird\t-13"}}) {
        // Row 2 is left out of this loop, as it has no height or distance to look for.
        const QString shown = ListLine(QString::fromUtf8(fileLine), DefaultPlace);
        // The blank in front makes the whole figure count: a height of 5.1 would not be found
        // inside 35.1.
        EXPECT_TRUE(shown.contains(" " + rows[row][5] + QStringLiteral("°  "))) << shown.toStdString();
        EXPECT_TRUE(shown.contains(" " + rows[row][6] + " km")) << shown.toStdString();
    }

    // Saving as text stays as it was.
    SavingList asText(QDir::current().filePath("liste.txt"));
    asText.show();
    ASSERT_TRUE(asText.HandleCommand(Cmd::Save));
    // The comparison is made on bytes, so encoding and line ends count as well as the words.
    EXPECT_EQ(ReadAll("liste.txt"), asText.FileText().toUtf8());
}

// The list scrolls to the first visible satellite when it opens, but leaves no line out and moves
// none.
TEST(SatelliteListWindow, OpensAtTheFirstSatelliteThePlaceCanSee)
{
    // Longer than a window's page, so that the list can scroll.
    const QByteArray farAway = QByteArray("Fern\t170\r\n").repeated(40);
    struct Case
    {
        const char *Name;
        QByteArray File;
        // Index of the pane's top line, counted from 0 over every line of the file, including
        // comments and lines without a number.
        int FirstLine;
    };
    const Case cases[] = {
        {"Von 180° Ost an",
         "Fern Ost\t-180\r\n# Kommentar\r\nKeine Zahl\tx\r\nAuch fern\t-150\r\nAstra\t-19.2\r\n" + farAway, 4},
        {"Erste Zeile sichtbar", "Astra\t-19.2\r\n" + farAway, 0},
        {"Keiner sichtbar", farAway, 0},
    };
    for (const Case &c : cases) {
        ListDirectory folder;
        ASSERT_TRUE(folder.Entered());
        ASSERT_TRUE(WriteAll("SATELLIT.DAT", c.File));
        ShownList list;
        // Lets events still queued by show() run first, so that the position read below is the
        // settled one.
        QCoreApplication::processEvents();
        EXPECT_EQ(list.window.Pane()->PaneScroller()->YPos(), c.FirstLine) << c.Name;
        // The lines stay those of the file, in its order.
        EXPECT_EQ(list.window.Pane()->Lines().size(), c.File.count('\n') + 4) << c.Name;
    }
}

TEST(SatelliteListWindow, TheShippedListOpensAtAVisibleSatelliteFromGermany)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    // The path depends on ORTOLAN_SOURCE_DIR being set for the test run; without it the file is
    // looked for under /data and the test stops at the next assertion.
    QFile shipped(QString::fromLocal8Bit(qgetenv("ORTOLAN_SOURCE_DIR")) + QStringLiteral("/data/SATELLIT.DAT"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", shipped.readAll()));
    ShownList list;
    const int first = list.window.Pane()->PaneScroller()->YPos();
    // Has to hold before line first - 1 is read below. It also shows that the shipped list does
    // not begin with a visible satellite.
    ASSERT_GT(first, 0);
    EXPECT_FALSE(list.window.Pane()->Lines()[first].contains(QStringLiteral("nicht sichtbar")));
    // Together with the line before, this pins the edge: the top line is visible and its neighbour
    // above is not.
    EXPECT_TRUE(list.window.Pane()->Lines()[first - 1].contains(QStringLiteral("nicht sichtbar")));
}

// Astra at 19.2° east stands about 31° high in the south-south-east of the
// default place: behind a 40° wall there, in front of a 20° one; a
// satellite below the plain horizon is never "verdeckt".
TEST(SatelliteListWindow, ASatelliteBehindTheProfileIsMarkedHidden)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Astra\t-19.2\r\nFern\t170\r\n"));
    // Each point is a direction and an altitude. Two points at 140 and two at 200 make upright
    // sides. Astra's 11.94° east of south is 168.06° counted from north, well inside the wall.
    const auto wall = [](double altitude) {
        return HorizonProfile({{140, 0}, {140, altitude}, {200, altitude}, {200, 0}});
    };
    Printer printer;
    SatelliteListWindow plain(nullptr, QStringLiteral("Liste"), &printer, FileHere(), DefaultPlace);
    SatelliteListWindow high(nullptr, QStringLiteral("Liste"), &printer, FileHere(), DefaultPlace, wall(40));
    SatelliteListWindow low(nullptr, QStringLiteral("Liste"), &printer, FileHere(), DefaultPlace, wall(20));
    for (SatelliteListWindow *window : {&plain, &high, &low})
        window->show();
    // The window without a profile is the reference for the other two, so no figures have to be
    // written out here.
    const QStringList shown = plain.Pane()->Lines();
    ASSERT_EQ(shown.size(), 2 + 4);
    // The mark is only appended; the figures in front of it stay those of the plain list.
    EXPECT_EQ(high.Pane()->Lines()[0], shown[0] + QStringLiteral("  verdeckt"));
    // Fern is below the horizon already, so even the high wall adds nothing to its line.
    EXPECT_EQ(high.Pane()->Lines()[1], shown[1]);
    EXPECT_EQ(low.Pane()->Lines().mid(0, 2), shown.mid(0, 2));
    EXPECT_EQ(high.Pane()->Lines().mid(2, 4), shown.mid(2, 4));
    // The note about the profile follows the four lines of the place, which the check before found
    // unchanged.
    EXPECT_TRUE(high.Pane()->Lines().last().contains(QStringLiteral("Profil des Standorts")));
}
