// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The rise/set list line, character for character.
#include "kosmolib.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

// Builds rise/set list lines through the RISE functions and compares their text by column.
// ListLine starts a fresh list with RISE_INIT, which drops earlier settings and so has to come
// first, then sets place, time, zone and date, calculates, and returns a copy of the line. The
// list instance stays set afterwards, and the day step test relies on that. A line has four parts,
// starting at 0, 19, 38 and 56: date, moon, sun and twilight.
std::string ListLine(double latitude, double longitude, double zone, int16_t day, int16_t month, int16_t year,
                     unsigned char kind)
{
    RISE_INIT(kind);
    RISE_SET_BREITE(latitude);
    RISE_SET_LAENGE(longitude);
    RISE_SET_TIME(0);
    RISE_SET_ZEITZONE(zone);
    RISE_SET_TMJ(day, month, year);
    RISE_CALCULATE();
    return RISE_GET_LINE();
}

}

TEST(EngineRiseList, LinesOfTheReferenceFile)
{
    std::ifstream file(KOSMOLIB_TEST_DATA "/riselist.txt");
    ASSERT_TRUE(file) << "missing reference file";
    std::string row;
    int cases = 0;
    while (std::getline(file, row)) {
        if (row.empty() || row[0] == '#')
            continue;
        // The bars enclose the expected text so that its trailing blanks survive in the file. A
        // row with one bar or none gives equal positions and fails at the next check.
        const auto open = row.find('|');
        const auto close = row.rfind('|');
        ASSERT_NE(open, close) << row;
        const std::string expected = row.substr(open + 1, close - open - 1);
        std::istringstream fields(row.substr(0, open));
        double latitude = 0, longitude = 0, zone = 0;
        std::string date;
        int kind = 0, day = 0, month = 0, year = 0;
        fields >> latitude >> longitude >> zone >> date >> kind;
        // The date is read as one word first, since it contains dots, and split here; fewer than
        // three numbers end the test.
        ASSERT_EQ(std::sscanf(date.c_str(), "%d.%d.%d", &day, &month, &year), 3) << row;
        const std::string line = ListLine(latitude, longitude, zone, static_cast<int16_t>(day),
                                          static_cast<int16_t>(month), static_cast<int16_t>(year),
                                          static_cast<unsigned char>(kind));
        EXPECT_EQ(line, expected);
        EXPECT_EQ(line.size(), 74u);
        ++cases;
    }
    // Without this count a reference file holding nothing but comments would pass.
    EXPECT_EQ(cases, 3);
}

TEST(EngineRiseList, AlwaysBrightAndAlwaysDarkColumns)
{
    const std::string summer = ListLine(70, -20, 1, 21, 6, 1996, 3);
    ASSERT_EQ(summer.size(), 74u);
    EXPECT_EQ(summer.substr(38, 18), "  immer hell      ");
    EXPECT_EQ(summer.substr(56, 18), "  immer hell      ");

    const std::string winter = ListLine(70, -20, 1, 21, 12, 1996, 1);
    // The text for a sun that stays down is 17 characters wide instead of 18, so the line is 73
    // long and what follows moves left by one.
    ASSERT_EQ(winter.size(), 73u);
    EXPECT_EQ(winter.substr(38, 17), " immer dunkel    ");
    // The twilight column starts one character further left: hh:mm at 56..60.
    EXPECT_EQ(winter[57], ':');
    EXPECT_EQ(winter.substr(60, 4), "    ");
    // The colons at 57 and 66 place the two times at 55 to 59 and 64 to 68, each followed by four
    // blanks up to the end at 73.
    EXPECT_EQ(winter[66], ':');
    EXPECT_EQ(winter.substr(69, 4), "    ");
}

TEST(EngineRiseList, MoonAlwaysUpOrDown)
{
    // At latitude 78.5 the moon stays up or down for days around its
    // extreme declinations; both texts keep the column 18 characters wide.
    bool sawAlwaysUp = false, sawNeverUp = false;
    RISE_INIT(1);
    RISE_SET_BREITE(78.5);
    RISE_SET_LAENGE(-20);
    RISE_SET_ZEITZONE(1);
    RISE_SET_TIME(0);
    RISE_SET_TMJ(1, 1, 1996);
    for (int i = 0; i < 30; ++i) {
        RISE_CALCULATE();
        const std::string line = RISE_GET_LINE();
        // The moon part runs from 19 up to the sun part at 38. Trailing blanks belong to the
        // comparison, so a change in padding shows up as a text not found.
        const std::string moon = line.substr(19, 19);
        if (moon == "immer sichtbar     ")
            sawAlwaysUp = true;
        if (moon == "immer unsichtbar   ")
            sawNeverUp = true;
        // The step changes just the date; the line follows with the next RISE_CALCULATE.
        RISE_INC();
    }
    EXPECT_TRUE(sawAlwaysUp);
    EXPECT_TRUE(sawNeverUp);
}

TEST(EngineRiseList, DayStepMovesToTheNextDate)
{
    // Called for the state it leaves behind; the returned line is not needed.
    ListLine(48.2, -16.37, 1, 31, 12, 1995, 1);
    RISE_INC();
    RISE_CALCULATE();
    EXPECT_EQ(std::string(RISE_GET_LINE()).substr(0, 18), "  01.01.1996 MO   ");
}
