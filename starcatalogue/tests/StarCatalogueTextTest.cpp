// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue's text: the shipped file as the star map needs it, and
// every kind of damage named by its line.

#include "starcatalogue/StarCatalogueFile.h"
#include "starcatalogue/StarCatalogueText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

namespace {

constexpr int Betelgeuse = 27989;
constexpr int Rigel = 24436;
constexpr int Canopus = 30438;

// The static result is read at the first call and lives until the program ends, so references and
// pointers into it stay valid across tests.
const StarCatalogue &Shipped()
{
    static const StarCatalogueRead read = ReadStarCatalogue(ORTOLAN_SHIPPED_STARS, InterfaceLanguage::German);
    EXPECT_TRUE(read.Catalogue) << read.Message;
    return *read.Catalogue;
}

// The pointer leads into `catalogue` and is null when no constellation has the abbreviation; case
// matters.
const Constellation *Named(const StarCatalogue &catalogue, const std::string &abbreviation)
{
    for (const Constellation &constellation : catalogue.Constellations())
        if (constellation.Abbreviation == abbreviation)
            return &constellation;
    return nullptr;
}

// The direction of a line does not count. A star missing from the catalogue has index -1, which no
// line of a parsed figure holds, so the answer is then false.
bool Joins(const StarCatalogue &catalogue, const Constellation &figure, int hip1, int hip2)
{
    const int a = catalogue.IndexOf(hip1);
    const int b = catalogue.IndexOf(hip2);
    for (const FigureLine &line : figure.Lines)
        if ((line.From == a && line.To == b) || (line.From == b && line.To == a))
            return true;
    return false;
}

// A small catalogue of three stars, one figure and one name, each record
// replaceable to damage it.
const std::string StarLines = "S\t27989\t88.792939\t7.407063\t27.54\t11.30\t0.45\t1.50\n"
                              "S\t24436\t78.634468\t-8.201641\t1.31\t0.50\t0.15\t-0.03\n"
                              "S\t26727\t85.189694\t-1.942574\t3.19\t2.03\t1.75\t-0.20\n";
// With the stars above at indexes 0, 1 and 2, these lines become 0 to 2 and 2 to 1.
const std::string FigureLines = "K\tOri\tOrion\tOrion\t27989-26727 26727-24436\n";
const std::string NameLines = "N\t27989\tBeteigeuze\tBetelgeuse\n";

}

TEST(StarCatalogueText, ShippedFileHoldsTheStarsFiguresAndNamesOfTheMap)
{
    const StarCatalogue &catalogue = Shipped();
    EXPECT_GT(catalogue.Stars().size(), 4500U);
    EXPECT_LT(catalogue.Stars().size(), 6000U);
    ASSERT_EQ(catalogue.Constellations().size(), 88U);
    // A star fainter than 6.0 fails the test unless it is one of the two numbers listed.
    for (const CatalogueStar &star : catalogue.Stars())
        EXPECT_TRUE(star.Magnitude <= 6.0 || star.Hipparcos == 10826 || star.Hipparcos == 33165) << star.Hipparcos;

    const Constellation *orion = Named(catalogue, "Ori");
    ASSERT_NE(orion, nullptr);
    EXPECT_TRUE(Joins(catalogue, *orion, Betelgeuse, 26727)); // Beteigeuze to Alnitak
    EXPECT_TRUE(Joins(catalogue, *orion, 27366, Rigel));      // Saiph to Rigel
    EXPECT_EQ(Named(catalogue, "UMa")->Name(InterfaceLanguage::German), "Großer Bär");
    EXPECT_EQ(Named(catalogue, "UMa")->Name(InterfaceLanguage::English), "Ursa Major");
    EXPECT_EQ(Named(catalogue, "Cru")->Name(InterfaceLanguage::German), "Kreuz des Südens");

    struct NameCase
    {
        int Hipparcos;
        const char *German, *English;
    };
    for (const NameCase &c : {NameCase{Betelgeuse, "Beteigeuze", "Betelgeuse"}, NameCase{Canopus, "Kanopus", "Canopus"},
                              NameCase{91262, "Wega", "Vega"}, NameCase{32349, "Sirius", "Sirius"},
                              NameCase{71683, "Rigil Kentaurus", "Rigil Kentaurus"}}) {
        const int index = catalogue.IndexOf(c.Hipparcos);
        // Stops here for a missing star, since -1 is no index to ask a name for.
        ASSERT_GE(index, 0) << c.English;
        EXPECT_EQ(catalogue.NameOf(index, InterfaceLanguage::German), c.German);
        EXPECT_EQ(catalogue.NameOf(index, InterfaceLanguage::English), c.English);
    }
}

// The name of a constellation goes to the middle of its figure: for the
// Southern Cross between its four stars, for Orion at its belt.
TEST(StarCatalogueText, FigureMiddleLiesAmongItsStars)
{
    // Within is the allowed distance from the expected middle, in degrees on the sky.
    struct MiddleCase
    {
        const char *Abbreviation;
        double RightAscension, Declination, Within;
    };
    for (const MiddleCase &c : {MiddleCase{"Cru", 186.6, -60.2, 1.5}, MiddleCase{"Ori", 84.0, 3.0, 6.0},
                                MiddleCase{"UMi", 240.0, 79.0, 8.0}}) {
        const Constellation *figure = Named(Shipped(), c.Abbreviation);
        ASSERT_NE(figure, nullptr);
        // Circles of right ascension shrink towards the poles, so the difference is scaled to
        // degrees on the sky: at declination 79 the cosine is about 0.19, and 10 degrees of right
        // ascension are only 1.9. The plain subtraction suits these cases, which lie far from the
        // step between 360 and 0.
        const double dRa = (figure->MiddleRightAscension - c.RightAscension) * std::cos(c.Declination * std::numbers::pi / 180.0);
        EXPECT_LT(std::hypot(dRa, figure->MiddleDeclination - c.Declination), c.Within)
            << c.Abbreviation << ": " << figure->MiddleRightAscension << ", " << figure->MiddleDeclination;
    }
}

TEST(StarCatalogueText, SmallCatalogueResolvesFiguresAndNamesToStarIndexes)
{
    // The first two lines end in CR LF and the others in LF, so both line ends are tested in one
    // text, along with a comment and an empty line.
    const StarCatalogueParse parse = ParseStarCatalogue("# Kopf\r\n\r\n" + StarLines + FigureLines + NameLines);
    ASSERT_TRUE(parse.Catalogue);
    const StarCatalogue &catalogue = *parse.Catalogue;
    ASSERT_EQ(catalogue.Stars().size(), 3U);
    EXPECT_DOUBLE_EQ(catalogue.Stars()[1].Declination, -8.201641);
    EXPECT_DOUBLE_EQ(catalogue.Stars()[0].ColourIndex, 1.50);
    ASSERT_EQ(catalogue.Constellations()[0].Lines.size(), 2U);
    // The second pair is 26727-24436: the third star of the text, index 2, to the second, index 1.
    // The comment and the empty line take no index.
    EXPECT_EQ(catalogue.Constellations()[0].Lines[1].From, 2);
    EXPECT_EQ(catalogue.Constellations()[0].Lines[1].To, 1);
    EXPECT_EQ(catalogue.NameOf(0, InterfaceLanguage::English), "Betelgeuse");
    // A star without an N record has an empty name, which is no error.
    EXPECT_TRUE(catalogue.NameOf(1, InterfaceLanguage::German).empty());
    EXPECT_EQ(catalogue.IndexOf(12345), -1);
}

TEST(StarCatalogueText, DamagedRecordIsNamedByItsLine)
{
    // Line is the expected FaultLine, counted from 1. Text is a std::string so that it can carry a
    // NUL byte.
    struct Damage
    {
        const char *Name;
        std::string Text;
        int Line;
    };
    // A good record whose number is not in StarLines, so the field that starWith replaces is the
    // only fault in the text.
    const std::string star = "S\t32349\t101.287155\t-16.716116\t-546.01\t-1223.07\t-1.45\t0.00";
    const auto starWith = [&](std::size_t field, const std::string &value) {
        std::string fields[8];
        std::size_t start = 0;
        for (std::size_t i = 0; i < 8; ++i) {
            // For the last field find gives npos; the length is then larger than what is left, and
            // substr takes the rest.
            const std::size_t end = star.find('\t', start);
            fields[i] = star.substr(start, end - start);
            start = end + 1;
        }
        // The value goes in as it is, so one with a TAB adds a field: "0.00\t1" in field 7 makes
        // nine.
        fields[field] = value;
        std::string line = fields[0];
        for (std::size_t i = 1; i < 8; ++i)
            line += "\t" + fields[i];
        return StarLines + line + "\n";
    };
    const Damage cases[] = {
        {"leer", "", 0},
        {"nur Kommentar", "# nichts\n", 0},
        {"unbekannte Art", StarLines + "X\t1\n", 4},
        {"Feld fehlt", StarLines + "S\t32349\t101.2\t-16.7\t0\t0\t-1.45\n", 4},
        {"Feld zu viel", starWith(7, "0.00\t1"), 4},
        {"NaN", starWith(2, "nan"), 4},
        {"unendlich", starWith(3, "inf"), 4},
        {"Rektaszension 360", starWith(2, "360"), 4},
        {"Deklination 91", starWith(3, "91"), 4},
        {"Komma", starWith(6, "-1,45"), 4},
        {"Hexadezimal", starWith(4, "0x10"), 4},
        {"Leerzeichen", starWith(5, " 1"), 4},
        {"Hipparcos 0", starWith(1, "0"), 4},
        {"Hipparcos zu gross", starWith(1, "999999"), 4},
        {"Hipparcos doppelt", starWith(1, "27989"), 4},
        {"Helligkeit 20", starWith(6, "20"), 4},
        {"Eigenbewegung riesig", starWith(4, "1e9"), 4},
        {"Linie zu fremdem Stern", StarLines + "K\tOri\tOrion\tOrion\t27989-11767\n", 4},
        {"Linie halb", StarLines + "K\tOri\tOrion\tOrion\t27989-\n", 4},
        {"Linien leer getrennt", StarLines + "K\tOri\tOrion\tOrion\t27989-26727  26727-24436\n", 4},
        {"Sternbild doppelt", StarLines + FigureLines + FigureLines, 5},
        {"Kürzel falsch", StarLines + "K\tO1\tOrion\tOrion\t27989-26727\n", 4},
        {"Name leer", StarLines + "N\t27989\t\tBetelgeuse\n", 4},
        {"Name mit Steuerzeichen", StarLines + "N\t27989\tBetei\x01geuze\tBetelgeuse\n", 4},
        {"Name kein UTF-8", StarLines + "N\t27989\tBeteigeuze\tBetel\xE9geuse\n", 4},
        {"Name überlang", StarLines + "N\t27989\t" + std::string(65, 'a') + "\tBetelgeuse\n", 4},
        {"Name fremder Stern", StarLines + "N\t11767\tPolarstern\tPolaris\n", 4},
        {"Name doppelt", StarLines + NameLines + NameLines, 5},
        {"NUL-Byte", starWith(6, std::string("-1.4\0", 5)), 4},
    };
    // EXPECT lets the remaining cases run after a failure, and the case's name tells which one
    // failed.
    for (const Damage &c : cases) {
        const StarCatalogueParse parse = ParseStarCatalogue(c.Text);
        EXPECT_FALSE(parse.Catalogue) << c.Name;
        EXPECT_EQ(parse.FaultLine, c.Line) << c.Name;
    }
}
