// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/Commands.h"
#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "platform/Printer.h"
#include "dishsetup/SunOutageWindow.h"
#include "testsupport/CsvRows.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/PageCheck.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>

#include <gtest/gtest.h>

namespace {

// Longitudes count west as positive: -16.37 appears as 16.37 Ost, and a satellite at 120 as 120.0°
// West. The dish keeps its defaults, 60 cm and 11.7 GHz. No region is set, so the times stay at
// UTC+1 in October too.
SunOutageRequest FromWien(double satelliteLongitude, int year = 2024)
{
    SunOutageRequest request;
    request.Latitude = 48.2;
    request.Longitude = -16.37;
    request.Zone = 1;
    request.SatelliteLongitude = satelliteLongitude;
    request.Year = year;
    return request;
}

// A window whose save dialog answers with a fixed path.
class SavingWindow : public SunOutageWindow
{
public:
    // The satellite's name contains a semicolon and quotes, so the saved files are checked with
    // characters that have a meaning in CSV.
    SavingWindow(const SunOutageRequest &request, const QString &path)
        : SunOutageWindow(nullptr, nullptr, request, QStringLiteral("Astra; \"1KR\""), QStringLiteral("Wien")),
          Path(path)
    {
    }

protected:
    // Lets Cmd::Save run without a user. The ending of the path matters: the tests get plain text
    // for .txt and rows for .csv.
    QString AskSaveFileName(const QString &) override { return Path; }

private:
    QString Path;
};

// A file that cannot be opened gives empty bytes, which then fail the comparison with the expected
// text.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The fourth line gives the limit for a listed day: the sun must come nearer than 1.76°. The
// outermost days below, with 1.69° and 1.65°, are just inside it.
const QStringList AstraHeader = {
    QStringLiteral("  Satellit     = Astra 1KR/1L/1M/1N, 19.2° Ost, Richtung 3.79° Ost, Höhe 34.60°"),
    QStringLiteral("  Ort          = Wien, 16.37 Ost, 48.20 Nord, UTC plus 1.0"),
    QStringLiteral("  Feeddrehung  = 2.55° gegen den Uhrzeigersinn (von hinten gesehen)"),
    QStringLiteral("  Keulenbreite = 2.99° (60 cm, 11.7 GHz), Sonne näher als 1.76°"),
    QStringLiteral("  Datum         Beginn    Mitte     Ende      Abstand"),
};

}

TEST(SunOutageWindow, ShowsTheDaysOfAstraFromWienUnderItsHeader)
{
    SunOutageWindow window(nullptr, nullptr, FromWien(-19.2), QStringLiteral("Astra 1KR/1L/1M/1N"),
                           QStringLiteral("Wien"));
    window.show();
    EXPECT_EQ(window.objectName(), "OXSUNOUTAGEWIN");
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Sonnenstörungen für Astra 1KR/1L/1M/1N in Wien 2024"));
    EXPECT_EQ(window.HelpContext, 2545);
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(window.Header()->LinesInUse(), AstraHeader);
    EXPECT_GT(window.HeaderHeight(), 5 * window.Header()->LineHeight());

    // Ten days around the spring equinox and ten around the autumn one,
    // at noon in Wien, when the sun stands in the south-southeast.
    const QStringList &lines = window.Pane()->Lines();
    ASSERT_EQ(lines.size(), 20);
    // Near the limit of 1.76° the sun merely grazes the beam, so this day lasts 4 minutes, against
    // 14 on 1 March with 0.18°.
    EXPECT_EQ(lines.first(), QStringLiteral("  26.02.2024    11:52     11:54     11:56     1.69°"));
    // Index 4 is 1 March because 2024 has a 29 February: 26, 27, 28, 29, 1.
    EXPECT_EQ(lines[4], QStringLiteral("  01.03.2024    11:47     11:54     12:01     0.18°"));
    // The autumn days begin at index 10 with 6 October, so index 14 is the 10th.
    EXPECT_EQ(lines[14], QStringLiteral("  10.10.2024    11:21     11:28     11:35     0.21°"));
    EXPECT_EQ(lines.last(), QStringLiteral("  15.10.2024    11:25     11:27     11:30     1.65°"));
}

TEST(SunOutageWindow, ASatelliteBelowTheHorizonIsSaidToBeInvisible)
{
    SunOutageWindow window(nullptr, nullptr, FromWien(120), QStringLiteral("Gegenseite"), QStringLiteral("Wien"));
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Sonnenstörungen für Gegenseite in Wien 2024"));
    // The header line stops after the position; direction and height are left out for a satellite
    // below the horizon.
    EXPECT_EQ(window.Header()->GetLine(0), QStringLiteral("  Satellit     = Gegenseite, 120.0° West"));
    EXPECT_EQ(window.Pane()->Lines(), QStringList({QStringLiteral("  Satellit ist nicht sichtbar")}));
}

TEST(SunOutageWindow, WithoutNamesTheTitleGivesPositionAndCoordinates)
{
    // The window is never shown, so the title has to be complete after construction. Empty names
    // are replaced by the satellite's position with one decimal and the place's coordinates with
    // two.
    SunOutageWindow window(nullptr, nullptr, FromWien(-19.2, 2025), QString(), QString());
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Sonnenstörungen für 19.2° Ost in 16.37 Ost, 48.20 Nord 2025"));
}

TEST(SunOutageWindow, SavesTheTextAsShownAndTheCsvWithOneRowPerDay)
{
    QTemporaryDir folder;
    MessageRecorder messages;

    const QString text = folder.filePath("stoerungen.txt");
    SavingWindow textWindow(FromWien(-19.2), text);
    textWindow.show();
    ASSERT_TRUE(textWindow.HandleCommand(Cmd::Save));
    // Rebuilds the expected file from what the window shows: the header lines, an empty line, then
    // the days, each line ended by CR LF. The comparison covers the whole file as UTF-8, so a byte
    // order mark would fail it.
    QString shown;
    for (const QString &line : textWindow.Header()->LinesInUse())
        shown += line + "\r\n";
    shown += "\r\n";
    for (const QString &line : textWindow.Pane()->Lines())
        shown += line + "\r\n";
    EXPECT_EQ(FileBytes(text), shown.toUtf8());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("  Satellit     = Astra; \"1KR\", 19.2° Ost")));

    const QString csv = folder.filePath("stoerungen.csv");
    SavingWindow csvWindow(FromWien(-19.2), csv);
    csvWindow.show();
    ASSERT_TRUE(csvWindow.HandleCommand(Cmd::Save));
    const QList<QStringList> rows = CsvRowsByPython(csv);
    // One header row and twenty days, so row n holds the day at index n - 1 of the pane: rows[5]
    // is 1 March, which is Lines()[4].
    ASSERT_EQ(rows.size(), 21);
    EXPECT_EQ(rows[0], QStringList({"Datum", "Beginn (UTC+1)", QStringLiteral("Größte Annäherung (UTC+1)"), "Ende (UTC+1)",
                                    QStringLiteral("Kleinster Abstand (°)")}));
    // The CSV has the date as year-month-day and the distance without its degree sign; the unit
    // and the zone are in the header row instead.
    EXPECT_EQ(rows[1], QStringList({"2024-02-26", "11:52", "11:54", "11:56", "1.69"}));
    EXPECT_EQ(rows[5], QStringList({"2024-03-01", "11:47", "11:54", "12:01", "0.18"}));
    EXPECT_EQ(rows[20], QStringList({"2024-10-15", "11:25", "11:27", "11:30", "1.65"}));
    for (const QStringList &row : rows)
        EXPECT_EQ(row.size(), 5);

    const QString hidden = folder.filePath("gegenseite.csv");
    // The pane says that the satellite is not visible, but that sentence must not end up in the
    // CSV as a row.
    SavingWindow hiddenWindow(FromWien(120), hidden);
    hiddenWindow.show();
    ASSERT_TRUE(hiddenWindow.HandleCommand(Cmd::Save));
    EXPECT_EQ(CsvRowsByPython(hidden).size(), 1) << "the header row alone";
    EXPECT_TRUE(messages.Seen().isEmpty());
}

TEST(SunOutageWindow, PrintsAndCopiesHeaderAndDays)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("stoerungen.pdf");
    // Declared before the window, which gets a pointer to it, so the printer is destroyed after
    // the window.
    Printer printer;
    printer.SetOutputFile(pdf);
    // Without this a print dialog could stop the test; the output goes straight to the PDF.
    printer.SetPrompting(false);
    SunOutageWindow window(nullptr, &printer, FromWien(-19.2), QStringLiteral("Astra 1KR/1L/1M/1N"),
                           QStringLiteral("Wien"));
    window.show();
    MessageRecorder messages;

    ASSERT_TRUE(window.HandleCommand(Cmd::Copy));
    const QString copied = QGuiApplication::clipboard()->text();
    // In the copied text an empty line follows each of these header lines, unlike in the saved
    // file, where a single CR LF separates them.
    EXPECT_TRUE(copied.startsWith(AstraHeader[0] + "\r\n\r\n" + AstraHeader[1] + "\r\n\r\n"));
    EXPECT_TRUE(copied.endsWith(QStringLiteral("  15.10.2024    11:25     11:27     11:30     1.65°\r\n")));

    ASSERT_TRUE(window.HandleCommand(Cmd::Print));
    EXPECT_TRUE(messages.Seen().isEmpty());
    const QStringList pages = PdfPageTexts(pdf);
    ASSERT_EQ(pages.size(), 1);
    // Runs of blanks and line breaks become one blank, so the check does not depend on how the
    // columns are spaced in the PDF. That is why the expected texts have single blanks.
    const QString page = pages[0].simplified();
    EXPECT_TRUE(page.contains(QStringLiteral("Feeddrehung = 2.55° gegen den Uhrzeigersinn"))) << page.toStdString();
    EXPECT_TRUE(page.contains(QStringLiteral("01.03.2024 11:47 11:54 12:01 0.18°"))) << page.toStdString();
}

// Astra's outages from Wien fall at noon with the sun at about 35° in the
// south: a 40° wall there hides them all, a low one none; a wall that
// ends at the satellite's direction trims their first minutes.
TEST(SunOutageWindow, TheMinutesTheSunStandsBehindTheProfileAreDropped)
{
    // Draws a rectangle as points of direction and altitude in degrees: wall(150, 200, 40) rises
    // at 150 from 0 to 40, runs level to 200 and drops back to 0.
    const auto wall = [](double from, double to, double altitude) {
        return HorizonProfile({{from, 0}, {from, altitude}, {to, altitude}, {to, 0}});
    };
    SunOutageWindow plain(nullptr, nullptr, FromWien(-19.2), QStringLiteral("Astra"), QStringLiteral("Wien"));
    SunOutageWindow high(nullptr, nullptr, FromWien(-19.2), QStringLiteral("Astra"), QStringLiteral("Wien"),
                         wall(150, 200, 40));
    SunOutageWindow low(nullptr, nullptr, FromWien(-19.2), QStringLiteral("Astra"), QStringLiteral("Wien"),
                        wall(150, 200, 10));
    // The satellite stands 3.79° east of south, so at about 176.2°. The sun moves from east to
    // west: it is behind this wall before it reaches the satellite's direction and clear of it
    // afterwards.
    SunOutageWindow edge(nullptr, nullptr, FromWien(-19.2), QStringLiteral("Astra"), QStringLiteral("Wien"),
                         wall(150, 176.2, 40));
    for (SunOutageWindow *window : {&plain, &high, &low, &edge})
        window->show();
    ASSERT_EQ(plain.Report().Days().size(), 20u);
    EXPECT_TRUE(high.Report().Days().empty());
    const QString note = QStringLiteral("  Ohne die Minuten, in denen die Sonne hinter dem Horizont des Standorts steht");
    // The note belongs to the profile, not to its effect: it also follows the unchanged days of
    // the low wall.
    EXPECT_EQ(high.Pane()->Lines().last(), note);
    EXPECT_EQ(low.Pane()->Lines(), plain.Pane()->Lines() + QStringList{note});
    int trimmed = 0;
    for (const SunOutageDay &day : edge.Report().Days()) {
        // Matched by date, not by index, because the wall may remove whole days and shift the
        // positions.
        const auto same = std::find_if(plain.Report().Days().begin(), plain.Report().Days().end(),
                                       [&day](const SunOutageDay &d) { return d.Day == day.Day && d.Month == day.Month; });
        ASSERT_NE(same, plain.Report().Days().end());
        EXPECT_GE(day.Start, same->Start);
        // Times are in hours, so the tolerance is one second. The end must stay as it was, since
        // the sun has left the wall by then.
        EXPECT_NEAR(day.End, same->End, 1.0 / 3600);
        // When the nearest moment itself lies behind the wall, the reported one must still fall
        // within the minutes that remain.
        EXPECT_GE(day.Closest, day.Start);
        // Adds 1 for a day that starts more than a minute later than without the wall; smaller
        // differences do not count as trimmed.
        trimmed += day.Start > same->Start + 1.0 / 60;
    }
    EXPECT_GT(trimmed, 5);
}
