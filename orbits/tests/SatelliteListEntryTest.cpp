// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/SatelliteListEntry.h"

#include <gtest/gtest.h>

// Tests the reading of satellite lists, first a single line, then whole texts. A line is a
// satellite if a number follows its last TAB; whether it is offered is a separate question, and
// the tests check the two apart. The last test covers the length limit, which counts UTF-16 units
// although the text is stored as UTF-8.
TEST(SatelliteListEntry, NameBeforeTheLastTabAndTheNumberAfterIt)
{
    const struct {
        const char *row;
        const char *line;
        const char *name;
        double longitude;
    } cases[] = {
        {"a satellite line", "Astra 1KR\t-19.2", "Astra 1KR", -19.2},
        {"blanks before the number", "Astra\t  -19.2", "Astra", -19.2},
        {"a TAB inside the name", "Name\tmit Tab\t5", "Name\tmit Tab", 5},
        {"an empty name", "\t30", "", 30},
        {"a name in UTF-8", "Türksat 4A\t-42", "Türksat 4A", -42},
        {"read as written beyond 180", "Rund\t353.1", "Rund", 353.1},
    };
    for (const auto &c : cases) {
        const std::optional<SatelliteListEntry> entry = SatelliteListEntry::Read(c.line);
        ASSERT_TRUE(entry.has_value()) << c.row;
        EXPECT_EQ(entry->Name, c.name) << c.row;
        EXPECT_DOUBLE_EQ(entry->Longitude, c.longitude) << c.row;
    }
    // The number must run to the very end of the line: a blank or a carriage return after it
    // refuses the line, while blanks before it are accepted above.
    for (const char *line : {"", "Ohne Tabulator 19.2", "Komma\t19,2", "Leerzeichen\t19.2 ", "Wagenrücklauf\t19.2\r",
                             "Leer\t", "Nur Blanks\t   ", "Text\tOst", "Zahl vor dem Tab 5\tName"})
        EXPECT_FALSE(SatelliteListEntry::Read(line).has_value()) << line;
}

TEST(SatelliteListLine, EveryLineIsReadOnceAndCommentsAreNotOffered)
{
    // Mixes both kinds of line end and leaves the last line without one. The empty line must keep
    // its place in the result.
    const std::vector<SatelliteListLine> lines =
        ReadSatelliteList("Astra\t-19.2\r\n\r\n# Kommentar\t1\r\n Eingerückt\t5\nOhne Tab\r\n\tNur Zahl\r\nEnde\t3");
    const struct {
        const char *text;
        bool satellite;
        bool offered;
    } expected[] = {
        {"Astra\t-19.2", true, true}, {"", false, false},          {"# Kommentar\t1", true, false},
        {" Eingerückt\t5", true, false}, {"Ohne Tab", false, true}, {"\tNur Zahl", false, true},
        {"Ende\t3", true, true},
    };
    // The loop indexes both lists, so their lengths must agree first.
    ASSERT_EQ(lines.size(), std::size(expected));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Text, expected[i].text) << i;
        EXPECT_EQ(lines[i].Entry.has_value(), expected[i].satellite) << i;
        EXPECT_EQ(lines[i].Offered(), expected[i].offered) << i;
    }
    // The comment and the indented line count here too: they have a name and a number, though they
    // are not offered.
    EXPECT_EQ(ListedSatellites(lines).size(), 4u);
    // A line end after the last line starts no line of its own.
    EXPECT_EQ(ReadSatelliteList("A\t1\r\n").size(), 1u);
    EXPECT_EQ(ReadSatelliteList("").size(), 0u);
}

TEST(SatelliteListLine, ALongLineIsCutAtItsCharactersNeverInsideOne)
{
    std::string text;
    for (int i = 0; i < 300; ++i)
        text += "ü";
    const std::vector<SatelliteListLine> lines = ReadSatelliteList(text + "\r\n" + std::string(300, 'x') + "\t1\n");
    ASSERT_EQ(lines.size(), 2u);
    // Each umlaut is one UTF-16 unit but two bytes, so the line keeps MaxLength characters in
    // twice as many bytes.
    EXPECT_EQ(lines[0].Text.size(), 2 * SatelliteListLine::MaxLength);
    EXPECT_EQ(lines[1].Text, std::string(SatelliteListLine::MaxLength, 'x'));
    EXPECT_FALSE(lines[1].Entry.has_value()); // its number was beyond the cut
    // A character of two UTF-16 units at the cut is left out whole.
    const std::vector<SatelliteListLine> emoji = ReadSatelliteList(std::string(254, 'a') + "😀b");
    EXPECT_EQ(emoji[0].Text, std::string(254, 'a'));
}
