// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/Commands.h"
#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/PageCheck.h"
#include "calendar/RiseListContent.h"
#include "calendar/RiseListWindow.h"
#include "app/Standort.h"
#include "platform/Printer.h"
#include "platform/Scroller.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Checks the list window from the outside: what it shows, saves, copies, prints and scrolls.
// Request builds the dialog's answers, and SavingWindow replaces the save dialog by a fixed path,
// so HandleCommand runs without a user. The constants hold the heads, one day line and the footer,
// and the expected file and clipboard texts are put together from them. Where a MessageRecorder is
// used, it must stay empty, which means the command raised no message.
const QString Title = QStringLiteral("Liste mit Auf-/Untergangszeiten");
const QString Head1 = QStringLiteral("     Datum            Mond                Sonne           Dämmerung");
const QString Head2 = QStringLiteral("                Auf-/Untergang/Phase  Auf-/Untergang     Ende/Anfang");
// The list line of 20 January 1996 in Wien, civil twilight, zone 1.
const QString Line20 = QStringLiteral("  20.01.1996 SA    07:00    16:58 N   07:37    16:33    07:02    17:09    ");

// The place most tests list for.
Standort Wien()
{
    Standort wien;
    wien.Laenge = -16.37;
    wien.Breite = 48.2;
    wien.Zeitzone = 1.0;
    wien.Ort = QStringLiteral("Wien");
    return wien;
}

// Count and zone are texts, as typed into the dialog. The 0.0 given to the fresh request is a
// filler that the zone text replaces.
RiseListRequest Request(int day, int month, int year, int count, const char *zone = "1")
{
    RiseListRequest request = FreshRiseListRequest(QDate(year, month, day), 0.0);
    request.Count = QString::number(count);
    request.Zone = QString::fromLatin1(zone);
    return request;
}

// A list window whose save dialog answers with a fixed path.
class SavingWindow : public RiseListWindow
{
public:
    // The window keeps the printer pointer it is given; null will do for tests that do not print.
    SavingWindow(const RiseListRequest &request, Printer *printer, const QString &path)
        : RiseListWindow(nullptr, Title, printer, request, Wien()), Path(path)
    {
    }

protected:
    // Ignores the suggested name. The ending of the path decides the format: liste.txt gives the
    // plain list, liste.csv the table.
    QString AskSaveFileName(const QString &) override { return Path; }

private:
    QString Path;
};

// Begins with the line of one blank that separates days and footer, so it can be compared with
// everything behind the days.
const QStringList WienFooter = {" ", "  Zeitzone = UTC plus 1.0 Stunde", "  Länge    = 16.37 Ost",
                                "  Breite   = 48.20 Nord", "  Ort      = Wien", "  Angaben für bürgerliche Dämmerung"};

}

TEST(RiseListWindow, ShowsTheEngineLinesUnderTheHeadsAndAboveTheFooter)
{
    RiseListWindow window(nullptr, Title, nullptr, Request(13, 1, 1996, 8), Wien());
    window.show();
    EXPECT_EQ(window.objectName(), "OXRISEWINDOW");
    EXPECT_EQ(window.windowTitle(), Title);
    EXPECT_EQ(window.HelpContext, 2510);
    EXPECT_FALSE(window.windowIcon().isNull());
    ASSERT_EQ(window.Header()->GetLineCount(), 2);
    EXPECT_EQ(window.Header()->GetLine(0), Head1);
    EXPECT_EQ(window.Header()->GetLine(1), Head2);
    const QStringList &lines = window.Pane()->Lines();
    ASSERT_EQ(lines.size(), 8 + 6);
    // Index 7 is 13 January plus seven days.
    EXPECT_EQ(lines[7], Line20);
    EXPECT_EQ(lines.mid(8), WienFooter);
    // The ranges follow the text: 74 characters is the length of a day line with its trailing
    // blanks, and 14 is eight days plus six more lines.
    EXPECT_EQ(window.Pane()->PaneScroller()->XRange(), 74);
    EXPECT_EQ(window.Pane()->PaneScroller()->YRange(), 14);
    // No override cursor may be left once the list is filled, or the whole application would go on
    // showing it.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST(RiseListWindow, TheTenProgressCursorsAreDistinctPictures)
{
    RiseListWindow window(nullptr, Title, nullptr, Request(13, 1, 1996, 1), Standort());
    for (int step = 0; step < RiseListWindow::CursorCount; ++step) {
        const QCursor &cursor = window.ProgressCursor(step);
        ASSERT_FALSE(cursor.pixmap().isNull()) << step;
        EXPECT_EQ(cursor.hotSpot(), QPoint(15, 15));
        if (step > 0) {
            // Each picture is compared with the one before it, so that every step is a visible
            // change; step 0 has no predecessor.
            EXPECT_NE(cursor.pixmap().toImage(), window.ProgressCursor(step - 1).pixmap().toImage()) << step;
        }
    }
}

TEST(RiseListWindow, ZoneFromTheDialogAndAstronomicalTwilightInTheFooter)
{
    RiseListRequest request = Request(13, 1, 1996, 1, "-1");
    request.Civil = 0;
    request.Astronomical = 1;
    RiseListWindow window(nullptr, Title, nullptr, request, Wien());
    window.show();
    const QStringList &lines = window.Pane()->Lines();
    ASSERT_EQ(lines.size(), 7);
    // With one day listed, the blank line is at 1 and the zone at 2.
    EXPECT_EQ(lines[2], "  Zeitzone = UTC minus 1.0 Stunde");
    EXPECT_EQ(lines[6], "  Angaben für astronomische Dämmerung");
}

TEST(RiseListWindow, SaveAndCopyGiveTheWholeList)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("liste.txt");
    SavingWindow window(Request(20, 1, 1996, 1), nullptr, path);
    window.show();
    // Created after the window is shown, so it records just what the two commands below bring up.
    MessageRecorder messages;

    ASSERT_TRUE(window.HandleCommand(Cmd::Save));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString saved = QString::fromUtf8(file.readAll());
    // In the file the two heads follow each other directly and one empty line comes after them.
    QString expected = Head1 + "\r\n" + Head2 + "\r\n\r\n" + Line20 + "\r\n";
    for (const QString &line : WienFooter)
        expected += line + "\r\n";
    EXPECT_EQ(saved, expected);
    // The window takes over the path it was saved under.
    EXPECT_EQ(window.FileName(), path);

    ASSERT_TRUE(window.HandleCommand(Cmd::Copy));
    // Unlike the file, the copied text has an empty line after each of the two heads.
    QString copied = Head1 + "\r\n\r\n" + Head2 + "\r\n\r\n" + Line20 + "\r\n";
    for (const QString &line : WienFooter)
        copied += line + "\r\n";
    EXPECT_EQ(QGuiApplication::clipboard()->text(), copied);
    EXPECT_TRUE(messages.Seen().empty());
}

TEST(RiseListWindow, SavesAsCsvWithOneRowPerDayAndNoneForHeadsAndFooter)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("liste.csv");
    SavingWindow window(Request(13, 1, 1996, 3), nullptr, path);
    window.show();
    MessageRecorder messages;

    ASSERT_TRUE(window.HandleCommand(Cmd::Save));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Compared byte by byte, so the file has to be UTF-8 without a byte order mark and every row
    // has to end in CR LF. The missing moonrise of 13 January is an empty cell, not dashes, and
    // the mark "-" is written out as "abnehmend". The offset stands in the heads because the cells
    // hold bare clock times.
    EXPECT_EQ(file.readAll(),
              QStringLiteral("Datum;Wochentag;Mondaufgang (UTC+1);Monduntergang (UTC+1);Mondphase;"
                             "Sonnenaufgang (UTC+1);Sonnenuntergang (UTC+1);"
                             "Dämmerung morgens (UTC+1);Dämmerung abends (UTC+1)\r\n"
                             "1996-01-13;SA;;10:55;abnehmend;07:42;16:24;07:06;16:59\r\n"
                             "1996-01-14;SO;00:37;11:25;abnehmend;07:41;16:25;07:06;17:01\r\n"
                             "1996-01-15;MO;01:46;12:00;abnehmend;07:41;16:26;07:05;17:02\r\n")
                  .toUtf8());
    EXPECT_EQ(window.FileName(), path);
    EXPECT_TRUE(messages.Seen().empty());
}

TEST(RiseListWindow, AFullYearIsListedCopiedAndPrinted)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("liste.pdf");
    // Declared before the window that points to it, so it is destroyed after the window.
    Printer printer;
    printer.SetOutputFile(pdf);
    // With an output file set and prompting off, the print command goes through without a dialog.
    printer.SetPrompting(false);
    RiseListWindow window(nullptr, Title, &printer, Request(13, 1, 1996, 366), Wien());
    window.show();
    ASSERT_EQ(window.Pane()->Lines().size(), 366 + 6);
    EXPECT_TRUE(window.Pane()->Lines()[365].startsWith("  12.01.1997 SO"));

    MessageRecorder messages;
    ASSERT_TRUE(window.HandleCommand(Cmd::Copy));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().contains("  12.01.1997 SO"));
    ASSERT_TRUE(window.HandleCommand(Cmd::Print));
    EXPECT_TRUE(messages.Seen().empty());
    const QStringList pages = PdfPageTexts(pdf);
    // The list has to run over more than one page, or the check for repeated heads would show
    // nothing.
    ASSERT_GT(pages.size(), 1);
    EXPECT_EQ(PdfPageCount(pdf), pages.size());
    EXPECT_TRUE(pages.first().contains("13.01.1996 SA")) << pages.first().toStdString();
    EXPECT_TRUE(pages.last().contains(QStringLiteral("Angaben für bürgerliche Dämmerung")));
    // The second head line must be printed again on every page, also on the last one with the
    // footer.
    for (const QString &page : pages)
        EXPECT_TRUE(page.contains("Auf-/Untergang/Phase"));
}

TEST(RiseListWindow, ScrollingKeysMoveTheListAndTheHeaderFollowsSideways)
{
    RiseListWindow window(nullptr, Title, nullptr, Request(13, 1, 1996, 100), Wien());
    // Made small before it is shown, so that the list is both too wide and too long and can scroll
    // in both directions.
    window.resize(300, 200);
    window.show();
    Scroller &list = *window.Pane()->PaneScroller();
    // The keys go to the window, not to the pane; the window has to pass them on to the list.
    QTest::keyClick(&window, Qt::Key_Down);
    EXPECT_EQ(list.YPos(), 1);
    QTest::keyClick(&window, Qt::Key_End, Qt::ControlModifier);
    // The list has 106 lines, so its end lies well past 50 in a window this low.
    EXPECT_GT(list.YPos(), 50);
    EXPECT_GT(list.XPos(), 0);
    // The heads must move sideways with the columns below them, but never up or down.
    EXPECT_EQ(window.Header()->HeaderScroller()->XPos(), list.XPos());
    EXPECT_EQ(window.Header()->HeaderScroller()->YPos(), 0);
    QTest::keyClick(&window, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(list.XPos(), 0);
    EXPECT_EQ(list.YPos(), 0);
}

// With a horizon profile the CSV adds the times over the horizon after the
// list's own columns; without one it is as before.
TEST(RiseListWindow, TheCsvOfAListWithAHorizonCarriesItsTimes)
{
    class CsvWindow : public RiseListWindow
    {
    public:
        using RiseListWindow::RiseListWindow;
        QByteArray Csv() const { return CsvFileText(); }
    };
    const HorizonProfile wall({{60, 0}, {60, 10}, {150, 10}, {150, 0}});
    CsvWindow plain(nullptr, Title, nullptr, Request(19, 3, 2027, 3), Wien());
    // Same days and place as the plain window; the profile is the one difference between the two.
    CsvWindow walled(nullptr, Title, nullptr, Request(19, 3, 2027, 3), Wien(), wall);
    plain.show();
    walled.show();
    // Rows end in CR LF, so splitting at the line feed leaves a carriage return at the end of each
    // row.
    const QList<QByteArray> plainRows = plain.Csv().split('\n');
    const QList<QByteArray> walledRows = walled.Csv().split('\n');
    ASSERT_EQ(plainRows.size(), walledRows.size());
    EXPECT_FALSE(plainRows[0].contains("Horizont"));
    // The carriage return is trimmed off; with it the plain head could not be the beginning of the
    // longer one.
    EXPECT_TRUE(walledRows[0].startsWith(plainRows[0].trimmed()));
    EXPECT_TRUE(walledRows[0].contains("Sonnenaufgang über Horizont"));
    // Row 0 holds the heads, rows 1 to 3 the days. Counting separators finds the added columns
    // even where a cell is empty.
    for (int row = 1; row <= 3; ++row)
        EXPECT_GT(walledRows[row].count(';'), plainRows[row].count(';')) << row;
}
