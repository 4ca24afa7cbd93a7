// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/ElementSet.h"
#include "orbits/GeostationaryOrbit.h"
#include "orbits/SatelliteListUpdate.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

// Tests the way of element sets from text to satellite list: reading and refusing lines, the
// columns of the fields, the choice of geostationary objects, and the update of an old list with
// its summary and file text. Most cases start from one valid set, Line1 and Line2, and spoil a
// single thing in it, so that a failure points at one rule. The last test bounds the memory that
// reading takes.
const std::string Title = "ASTRA 1KR";
const std::string Line1 = "1 29055U 00000A   25074.25000000  .00000000  00000-0  00000-0 0  9996";
const std::string Line2 = "2 29055   0.0500  95.2000 0003000 210.0000 337.0982  1.00271000 10004";

// Cuts the line to its first 68 columns, dropping the old check digit, and appends the digit that
// fits them. A changed line passed through here can be refused for its content but no longer for
// its checksum.
std::string WithChecksum(std::string line)
{
    line.resize(68);
    return line + char('0' + ElementLineChecksum(line));
}

// One text and the three counts expected from it; Name becomes part of the test's name, so it may
// hold just letters, digits and underscores and must not occur twice.
struct ReaderCase
{
    const char *Name;
    std::string Text;
    std::size_t Sets;
    int BadChecksum;
    int BadFormat;
};

class Reader : public testing::TestWithParam<ReaderCase>
{
};

TEST_P(Reader, CountsWhatItReadsAndWhatItRefuses)
{
    const ElementSetList list = ReadElementSets(GetParam().Text);
    EXPECT_EQ(list.Sets.size(), GetParam().Sets);
    EXPECT_EQ(list.BadChecksum, GetParam().BadChecksum);
    EXPECT_EQ(list.BadFormat, GetParam().BadFormat);
}

// Columns count from 1, as in descriptions of the format, so column 69 is the check digit. The
// check digit is left as it was unless the caller renews it with WithChecksum.
std::string Changed(std::string line, std::size_t column, char c)
{
    line[column - 1] = c;
    return line;
}

// A change without WithChecksum must count as a bad checksum: in ZifferVerfaelscht 95.2000 becomes
// 97.2000, the digit sum rises from 94 to 96 and no longer fits the final 4. The same kind of
// change with a renewed digit must count as bad format. ZeileZuKurz counts two, the short line and
// the second line left without its partner. A title in front of a set is not counted.
INSTANTIATE_TEST_SUITE_P(
    ElementSets, Reader,
    testing::Values(
        ReaderCase{"DreiZeilen", Title + "\n" + Line1 + "\n" + Line2 + "\n", 1, 0, 0},
        ReaderCase{"ZweiZeilenOhneTitel", Line1 + "\n" + Line2, 1, 0, 0},
        ReaderCase{"CrLfUndLeerzeilen", "\r\n" + Title + "\r\n" + Line1 + "\r\n\r\n" + Line2 + "\r\n", 1, 0, 0},
        ReaderCase{"NurCr", Title + "\r" + Line1 + "\r" + Line2 + "\r", 1, 0, 0},
        ReaderCase{"Zeile2OhneZeile1", Title + "\n" + Line2 + "\n", 0, 0, 1},
        ReaderCase{"FalschePruefsummeImPaar", Title + "\n" + Line1 + "\n" + Changed(Line2, 69, '5') + "\n", 0, 1, 0},
        ReaderCase{"ZifferVerfaelscht", Line1 + "\n" + Changed(Line2, 20, '7') + "\n", 0, 1, 0},
        ReaderCase{"KeineZahlInDerSpalte", Line1 + "\n" + WithChecksum(Changed(Line2, 12, 'x')) + "\n", 0, 0, 1},
        ReaderCase{"KatalognummernVerschieden", Line1 + "\n" + WithChecksum(Changed(Line2, 7, '6')) + "\n", 0, 0,
                   1},
        ReaderCase{"ZeileZuKurz", Title + "\n" + Line1.substr(0, 60) + "\n" + Line2 + "\n", 0, 0, 2},
        ReaderCase{"Zeile1OhneZeile2", Title + "\n" + Line1 + "\n", 0, 0, 1},
        ReaderCase{"KeineBahnelemente", "<html><body>Wartungsarbeiten</body></html>\n", 0, 0, 1},
        ReaderCase{"Leer", "", 0, 0, 0}),
    [](const testing::TestParamInfo<ReaderCase> &info) { return std::string(info.param.Name); });

TEST(ElementSets, ReadTheColumnsOfTheirFields)
{
    // The title here carries the leading "0 " of the three-line form and trailing blanks; neither
    // may end up in the name.
    const ElementSetList list = ReadElementSets("0 " + Title + "   \n" + Line1 + "\n" + Line2 + "\n");
    ASSERT_EQ(list.Sets.size(), 1u);
    const ElementSet &set = list.Sets.front();
    EXPECT_EQ(set.Name, Title);
    EXPECT_EQ(set.CatalogNumber, 29055);
    EXPECT_DOUBLE_EQ(set.EpochJulianDate, 2460749.75); // 15 March 2025, 06:00 UTC
    EXPECT_DOUBLE_EQ(set.Inclination, 0.05);
    EXPECT_DOUBLE_EQ(set.AscendingNode, 95.2);
    // The column holds 0003000 with an assumed point in front, hence 0.0003.
    EXPECT_DOUBLE_EQ(set.Eccentricity, 0.0003);
    EXPECT_DOUBLE_EQ(set.ArgumentOfPerigee, 210.0);
    EXPECT_DOUBLE_EQ(set.MeanAnomaly, 337.0982);
    EXPECT_DOUBLE_EQ(set.MeanMotion, 1.00271);
    // Without a title line the name is made from the catalogue number.
    EXPECT_EQ(ReadElementSets(Line1 + "\n" + Line2).Sets.front().Name, "NORAD 29055");
    // The drag term: five digits after an assumed point and a power of ten.
    for (const auto &[field, bstar] : {std::pair{"-11606-4", -0.11606e-4}, {" 30000-3", 0.3e-3}, {"+12345+1", 1.2345}}) {
        // The field takes columns 54 to 61, so each replacement must be exactly eight characters
        // long or the later columns shift. "+12345+1" reads as 0.12345 times 10, or 1.2345.
        const std::string line1 = WithChecksum(Line1.substr(0, 53) + field + Line1.substr(61));
        const ElementSetList read = ReadElementSets(line1 + "\n" + Line2);
        ASSERT_EQ(read.Sets.size(), 1u) << field;
        EXPECT_DOUBLE_EQ(read.Sets.front().Bstar, bstar);
        EXPECT_DOUBLE_EQ(MeanElementsOf(read.Sets.front()).Bstar, bstar);
    }
    // The check digit is renewed, so the letter among the digits is what gets the line refused.
    EXPECT_EQ(ReadElementSets(WithChecksum(Line1.substr(0, 53) + "-1x606-4" + Line1.substr(61)) + "\n" + Line2)
                  .BadFormat,
              1);
    // Written again, the sets read as before.
    const std::string written = ElementSetText(list.Sets);
    // The text comes back without the "0 " and the blanks of the input, since the name was stored
    // without them.
    EXPECT_EQ(written, Title + "\n" + Line1 + "\n" + Line2 + "\n");
}

TEST(GeostationaryOrbit, KeepsOnlyObjectsInGeostationaryService)
{
    ElementSet set = ReadElementSets(Line1 + "\n" + Line2).Sets.front();
    EXPECT_TRUE(GeostationaryOrbit::InService(set));
    const ElementSet base = set;
    // The two factors bracket a tolerance of one percent around 1.0027379 revolutions a day:
    // 1.0099 is still in, 1.0101 is out.
    set.MeanMotion = 1.0027379 * 1.0099;
    EXPECT_TRUE(GeostationaryOrbit::InService(set));
    set.MeanMotion = 1.0027379 * 1.0101;
    EXPECT_FALSE(GeostationaryOrbit::InService(set));
    // Back to the valid set, so that each refusal below comes from a single element.
    set = base;
    set.Eccentricity = 0.01;
    EXPECT_FALSE(GeostationaryOrbit::InService(set));
    set = base;
    set.Inclination = 5.0;
    EXPECT_FALSE(GeostationaryOrbit::InService(set));
}

TEST(SatelliteListUpdate, SummarisesAgainstTheOldListAndWritesTheFileFormat)
{
    const std::string astra = Title + "\n" + Line1 + "\n" + Line2 + "\n";
    const std::string name2 = "THOR 7\n";
    const ElementSetList elements = ReadElementSets(
        astra + name2 + "1 40613U 00000A   25074.25000000  .00000000  00000-0  00000-0 0  9999\n"
                        "2 40613   0.0400  80.0000 0002000 300.0000 242.2982  1.00273000 10006\n"
                        // The same object again with an older epoch: it counts once.
                        "1 29055U 00000A   25070.25000000  .00000000  00000-0  00000-0 0  9992\n"
                        "2 29055   0.0500  95.2000 0003000 210.0000 337.0982  1.00271000 10004\n"
                        "broken line\n");
    // Of the five lines three are satellites: the comment has no TAB, and "1,5" with its comma is
    // no number.
    const std::vector<SatelliteListEntry> old = ListedSatellites(
        ReadSatelliteList("# Kommentar\r\nastra 1kr\t-19.2\r\nThor 7\t3.0\r\nGone\t10\r\nKeine Zahl\t1,5\r\n"));
    ASSERT_EQ(old.size(), 3u);
    // The date is the epoch of the newer sets. "astra 1kr" must be matched to ASTRA 1KR despite
    // the case, or it would count as gone and the other as new; its shift from -19.2 to -19.21 is
    // too small to count as moved.
    const SatelliteListUpdate update = SatelliteListUpdate::Make(elements, 2460749.75, old);
    EXPECT_EQ(update.Summary.Read, 3);
    EXPECT_EQ(update.Summary.Kept, 2);
    EXPECT_EQ(update.Summary.New, 0);
    EXPECT_EQ(update.Summary.Moved, 1); // Thor from 3.0 W to 0.8 W
    EXPECT_EQ(update.Summary.Gone, 1);
    EXPECT_EQ(update.Summary.BadFormat, 1);
    EXPECT_EQ(SatelliteFileText(update.Entries), "ASTRA 1KR\t-19.21\r\nTHOR 7\t0.80\r\n");
    // Leading blanks go, and each byte outside ASCII becomes a question mark: two for the umlaut,
    // four for the emoji. Names end after 30 characters, -0.004 is written without a minus sign, a
    // leading # gets a question mark in front so that the row is not taken for a comment, and an
    // empty name becomes a question mark.
    EXPECT_EQ(SatelliteFileText({{" \tMü 😀", 0.001}, {std::string(40, 'A'), -0.004}, {"# 1", 1}, {" ", 2}}),
              "M?? ????\t0.00\r\n" + std::string(30, 'A') + "\t0.00\r\n?# 1\t1.00\r\n?\t2.00\r\n");
}

// The peak resident memory of this process in KiB.
long PeakKiB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    // Reached when the status file is absent or has no such line.
    return -1;
}

// Reading keeps no more than the sets it found: a large text of blank or
// short lines raises the memory's peak by far less than its own size.
TEST(ElementSetCost, ReadingATextCostsNoMoreThanTheText)
{
    constexpr std::size_t Size = 5 * 1024 * 1024;
    for (const char *piece : {"\n", "x\n", "\r\n \t"}) {
        std::string text;
        while (text.size() < Size)
            text += piece;
        // Taken after the text is built, so that the text's own memory is already in the peak. The
        // peak never falls during the process, so the difference shows how far reading rises above
        // everything before it; the limit is 5120 KiB.
        const long before = PeakKiB();
        const ElementSetList list = ReadElementSets(text);
        EXPECT_TRUE(list.Sets.empty());
        EXPECT_LT(PeakKiB() - before, long(Size / 1024)) << piece;
    }
}

}
