// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "calendar/DayPanelPlacement.h"
#include "calendar/DayPanelText.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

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
    const QString length = lines[4].mid(17);
    ASSERT_TRUE(QRegularExpression("^\\d\\d:\\d\\d$").match(length).hasMatch()) << length.toStdString();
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
        const QPoint at = DayPanelPosition(c.Client + origin, c.Client, panel, frame, 32);
        EXPECT_EQ(at, c.Expected) << c.Name;
    }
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
