// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/SatelliteListEntry.h"

#include <gtest/gtest.h>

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
    for (const char *line : {"", "Ohne Tabulator 19.2", "Komma\t19,2", "Leerzeichen\t19.2 ", "Wagenrücklauf\t19.2\r",
                             "Leer\t", "Nur Blanks\t   ", "Text\tOst", "Zahl vor dem Tab 5\tName"})
        EXPECT_FALSE(SatelliteListEntry::Read(line).has_value()) << line;
}
