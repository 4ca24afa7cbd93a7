// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizon/HorizonText.h"

#include <gtest/gtest.h>

// Feeds small texts to ReadHorizonText and checks either the points of the profile that comes back
// or the error and line number reported instead. The last test sends a profile through
// HorizonTextOf first, which holds the writer and the reader to one format.
TEST(HorizonText, ReadsBlankSemicolonAndCommaFilesWithCommentsAndAHeading)
{
    const char *files[] = {
        "# Garten\n0 1.5\n90\t10\n\n180 3 \r\n270 -0.5\n360 1.5\n",
        "Azimut;Höhe\n0;1,5\n90;10\n180;3\n270;-0,5\n",
        "azimuth,altitude\r\n0,1.5\r\n90,10\r\n180,+3\r\n270,-0.5\r\n",
    };
    // The first text also ends with 360 1.5, which is missing here: a closing point that repeats
    // the one at 0 is dropped.
    const std::vector<HorizonPoint> expected{{0, 1.5}, {90, 10}, {180, 3}, {270, -0.5}};
    for (const char *file : files) {
        const HorizonTextResult read = ReadHorizonText(file);
        // Stops the test on an empty result, since the next line dereferences the optional.
        ASSERT_TRUE(read.Profile) << file;
        EXPECT_EQ(read.Profile->Points(), expected) << file;
    }
    // A closing point at 360 without one at 0 becomes the first.
    EXPECT_EQ(ReadHorizonText("90 10\n360 2\n").Profile->Points(), (std::vector<HorizonPoint>{{0, 2}, {90, 10}}));
    // A text without any points is not an error but the flat horizon.
    EXPECT_TRUE(ReadHorizonText("# nothing\n\n").Profile->Flat());
}

TEST(HorizonText, RefusesWhatIsNotAProfileNamingTheLine)
{
    const struct { const char *Text; HorizonTextError Error; int Line; } cases[] = {
        {"0 1\n90 nan\n", HorizonTextError::NotANumber, 2},
        {"0 1\n90 inf\n", HorizonTextError::NotANumber, 2},
        {"0 1\n90\n", HorizonTextError::NotANumber, 2},
        {"0 1\n90 2 3\n", HorizonTextError::NotANumber, 2},
        {"0 1\nBaum 5\n", HorizonTextError::NotANumber, 2},
        {"0 1\n400 2\n", HorizonTextError::OutOfRange, 2},
        {"-5 1\n", HorizonTextError::OutOfRange, 1},
        {"0 95\n", HorizonTextError::OutOfRange, 1},
        {"0 1\n90 2\n45 3\n", HorizonTextError::NotSorted, 3},
        {"0 1\n90 2\n90 3\n90 4\n", HorizonTextError::ThreeOnOneAzimuth, 4},
        {"0 1\n1e400 2\n", HorizonTextError::NotANumber, 2},
        {"0 1\n\x01\xff 2\n", HorizonTextError::NotANumber, 2},
    };
    for (const auto &c : cases) {
        const HorizonTextResult read = ReadHorizonText(c.Text);
        EXPECT_FALSE(read.Profile) << c.Text;
        EXPECT_EQ(read.Error, c.Error) << c.Text;
        EXPECT_EQ(read.Line, c.Line) << c.Text;
    }
    std::string many;
    // Makes 3601 points from 0 to 3600 * 0.09 = 324 degrees, sorted and in range, so that their
    // number is the only thing to refuse.
    for (int i = 0; i <= 3600; ++i)
        many += std::to_string(i * 0.09) + " 1\n";
    EXPECT_EQ(ReadHorizonText(many).Error, HorizonTextError::TooManyPoints);
}

TEST(HorizonText, WrittenAndReadAgainGivesTheSamePoints)
{
    // Holds a vertical edge (two altitudes on one azimuth) and more digits than a six-digit format
    // would keep.
    HorizonProfile profile({{0, 1.25}, {33.3333333333, 7}, {33.3333333333, 12.5}, {359.9, -0.125}});
    const HorizonTextResult again = ReadHorizonText(HorizonTextOf(profile));
    ASSERT_TRUE(again.Profile);
    EXPECT_EQ(again.Profile->Points(), profile.Points());
}
