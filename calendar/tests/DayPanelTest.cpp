// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "calendar/DayPanelPlacement.h"
#include "calendar/DayPanelText.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Tests the text of the day panel and the place where it opens, both without a window. The text
// tests split or compare the lines of DayPanelText for a normal day and for polar day and night.
// Minutes turns a "hh:mm" text into a number for the arithmetic on day length. The placement test
// runs a table of mouse points through DayPanelPosition.
int Minutes(const QString &hhmm)
{
    return hhmm.left(2).toInt() * 60 + hhmm.mid(3, 2).toInt();
}

}

TEST(DayPanelText, SunAndMoonTimesOfTheDayWithTheEngineMarks)
{
    Standort wien;
    wien.Laenge = -16.37;
    wien.Breite = 48.2;
    wien.Zeitzone = 1.0;
    const QStringList lines = DayPanelText(13, 1, 1996, wien).split("\r\n");
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0], "Sonnenaufgang  : 07:42");
    EXPECT_EQ(lines[1], "Sonnenuntergang: 16:24");
    EXPECT_EQ(lines[2], "Mondaufgang    :  --- ");
    EXPECT_EQ(lines[3], "Monduntergang  : 10:55");
    ASSERT_TRUE(lines[4].startsWith(QStringLiteral("Taglänge       : ")));
    // The label with its colon and blank takes 17 characters.
    const QString length = lines[4].mid(17);
    ASSERT_TRUE(QRegularExpression("^\\d\\d:\\d\\d$").match(length).hasMatch()) << length.toStdString();
    // 984 - 462 = 522 minutes. One minute of difference is allowed because the shown times are
    // whole minutes.
    EXPECT_NEAR(Minutes(length), Minutes("16:24") - Minutes("07:42"), 1);
}

TEST(DayPanelText, PolarDayAndNightShowTheAlwaysMarks)
{
    Standort north;
    north.Laenge = -20;
    north.Breite = 70;
    north.Zeitzone = 1;
    const QString summer = DayPanelText(21, 6, 1996, north);
    EXPECT_TRUE(summer.startsWith("Sonnenaufgang  :  i.s \r\nSonnenuntergang:  i.s \r\n")) << summer.toStdString();
    // At 70 degrees north the June sun does not set, so the length is a full day; in December it
    // is zero.
    EXPECT_TRUE(summer.endsWith(QStringLiteral("Taglänge       : 24:00"))) << summer.toStdString();
    const QString winter = DayPanelText(21, 12, 1996, north);
    EXPECT_TRUE(winter.startsWith("Sonnenaufgang  :  n.s \r\nSonnenuntergang:  n.s \r\n")) << winter.toStdString();
    EXPECT_TRUE(winter.endsWith(QStringLiteral("Taglänge       : 00:00"))) << winter.toStdString();
}

TEST(DayPanelPosition, BelowTheMouseAndKeptEightPixelsInsideTheFrame)
{
    // Frame client origin at screen (10, 50); frame 800 x 600 on screen; cursor 32 high.
    const QRect frame(10, 50, 800, 600);
    const QSize panel(100, 60);
    const QPoint origin(10, 50);
    const struct { const char *Name; QPoint Client, Expected; } cases[] = {
        {"passt", {290, 150}, {290, 166}},
        {"rechter Rand", {740, 150}, {692, 166}},
        {"unterer Rand", {100, 580}, {100, 532}},
        {"Ecke", {790, 630}, {692, 532}},
        {"genau am Rand", {700, 524}, {700, 540}},
    };
    for (const auto &c : cases) {
        // The mouse is passed in screen and in client coordinates and the answer is in client
        // ones. At x = 740 the panel would end at 840, so it moves to 800 - 8 - 100 = 692. At x =
        // 700 it ends exactly at 800 and stays: the 8 pixels apply only once the edge is crossed.
        const QPoint at = DayPanelPosition(c.Client + origin, c.Client, panel, frame, 32);
        EXPECT_EQ(at, c.Expected) << c.Name;
    }
}

namespace {

Standort Wien(double zone)
{
    Standort wien;
    wien.Laenge = -16.37;
    wien.Breite = 48.21;
    wien.Zeitzone = zone;
    wien.Zeitzonenregion = QStringLiteral("Europe/Vienna");
    return wien;
}

}

TEST(DayPanelText, ARegionComputesEachDayInTheOffsetOfThatDay)
{
    // The place's zone follows the region at the moment the program runs
    // (here summer); a winter day still reads in UTC+1 and a summer day in
    // UTC+2, whatever that zone says.
    const ClockZone vienna = *ClockZone::Region(QStringLiteral("Europe/Vienna"));
    const struct { int Day, Month; double Zone; const char *Zone_; } cases[] = {
        {13, 1, 1.0, "MEZ, UTC+1"},
        {15, 7, 2.0, "MESZ, UTC+2"},
        {5, 11, 1.0, "MEZ, UTC+1"},
    };
    for (const auto &c : cases) {
        for (double followed : {1.0, 2.0}) {
            EXPECT_EQ(DayPanelText(c.Day, c.Month, 2027, Wien(followed), vienna),
                      DayPanelText(c.Day, c.Month, 2027, Wien(c.Zone)))
                << c.Day << "." << c.Month;
        }
        EXPECT_EQ(DayPanelZone(c.Day, c.Month, 2027, vienna, InterfaceLanguage::German), QString(c.Zone_));
    }
    EXPECT_EQ(DayPanelZone(31, 10, 2027, vienna, InterfaceLanguage::German), "MESZ/MEZ, UTC+2/UTC+1");
    EXPECT_EQ(DayPanelZone(28, 3, 2027, vienna, InterfaceLanguage::German), "MEZ/MESZ, UTC+1/UTC+2");
}

TEST(DayPanelText, WithoutARegionTheClockChangesNothing)
{
    Standort place = Wien(1.0);
    place.Zeitzonenregion.clear();
    EXPECT_EQ(DayPanelText(31, 10, 2027, place, ClockZone::Fixed(1.0)), DayPanelText(31, 10, 2027, place));
}

TEST(DayPanelText, OnTheDayOfAChangeEachTimeIsInTheOffsetOfItsMoment)
{
    // 28.03.2027: the moon rises at 00:45 MEZ, before the clock goes
    // forward at 02:00; everything else is in MESZ. 29.10.2028: the moon
    // sets at 02:29 MEZ, in the hour the clock shows twice after 03:00 MESZ.
    const ClockZone vienna = *ClockZone::Region(QStringLiteral("Europe/Vienna"));
    // Per case: the zone before and after the change, and the line whose
    // time the clock showed before it (-1: none).
    const struct { int Day, Month, Year; double Before, After; int BeforeLine; } cases[] = {
        {28, 3, 2027, 1.0, 2.0, 2}, {29, 10, 2028, 2.0, 1.0, -1}};
    for (const auto &c : cases) {
        const QStringList lines = DayPanelText(c.Day, c.Month, c.Year, Wien(2.0), vienna).split("\r\n");
        const QStringList before = DayPanelText(c.Day, c.Month, c.Year, Wien(c.Before)).split("\r\n");
        const QStringList after = DayPanelText(c.Day, c.Month, c.Year, Wien(c.After)).split("\r\n");
        ASSERT_EQ(lines.size(), 5);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(lines[i], i == c.BeforeLine ? before[i] : after[i]) << c.Day << "." << c.Month << " " << i;
    }
    EXPECT_EQ(DayPanelText(28, 3, 2027, Wien(2.0), vienna).split("\r\n")[2], "Mondaufgang    : 00:45");
    EXPECT_EQ(DayPanelText(29, 10, 2028, Wien(2.0), vienna).split("\r\n")[3], "Monduntergang  : 02:29");
}

// A 10° wall in the east: on 19 March 2027 the sun clears it after its
// plain rising and sets unchanged in the west; a flat profile adds nothing.
TEST(DayPanelText, AProfileAddsTheTimesAboveTheHorizon)
{
    Standort wien;
    wien.Laenge = -16.37;
    wien.Breite = 48.2;
    wien.Zeitzone = 1.0;
    EXPECT_EQ(DayPanelHorizonText(19, 3, 2027, wien, HorizonProfile()), QString());
    const HorizonProfile wall({{60, 0}, {60, 10}, {150, 10}, {150, 0}});
    const QStringList lines = DayPanelHorizonText(19, 3, 2027, wien, wall).split("\r\n");
    const QStringList plain = DayPanelText(19, 3, 2027, wien).split("\r\n");
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QString());
    EXPECT_EQ(lines[1], QStringLiteral("über dem Horizont:"));
    ASSERT_TRUE(lines[2].startsWith(QStringLiteral("Sonne ")));
    EXPECT_GT(Minutes(lines[2].mid(6, 5)), Minutes(plain[0].mid(17, 5)));
    EXPECT_EQ(lines[2].mid(14, 5), plain[1].mid(17, 5));
    EXPECT_TRUE(lines[3].startsWith(QStringLiteral("Mond  ")));
    for (const QString &line : lines)
        EXPECT_LE(line.size(), 23) << line.toStdString();
}
