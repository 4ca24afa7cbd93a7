// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Standort.h"
#include "orbits/SatelliteListUpdate.h"
#include "platform/InterfaceTexts.h"
#include "satellites/tests/FileLines.h"
#include "satellites/PointingTexts.h"
#include "satellites/SatelliteLine.h"
#include "satellites/SatelliteListContent.h"
#include "satellites/SatelliteListCsvText.h"
#include "satellites/SatelliteListRenewal.h"
#include "testsupport/EnglishCatalogue.h"
#include "testsupport/QStringPrinter.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

namespace {

// The folder's, the framework's (the place lines) and the platform's
// English catalogues installed for one test.
class EnglishSatellites : public testing::Test
{
protected:
    // Checks the satellite texts with the English catalogues installed and again without them. The
    // catalogues are members of the fixture, and the test framework builds a new fixture for each
    // test that uses it, so they are there before the body runs. The German test uses no fixture
    // and relies on none of them still being installed.
    EnglishCatalogue Catalogue{QStringLiteral("satellites")};
    EnglishCatalogue App{QStringLiteral("app")};
    EnglishCatalogue Platform{QStringLiteral("platform")};
};

Standort Vienna()
{
    Standort place;
    place.Ort = QStringLiteral("Wien");
    place.Breite = 48.2;
    // Longitudes count west as positive, so this negative value is the 16.37 East expected below.
    place.Laenge = -16.37;
    return place;
}

}

TEST_F(EnglishSatellites, EveryEntryOfTheTranslationFileIsInTheCatalogue)
{
    ASSERT_TRUE(Catalogue.IsLoaded());
    const auto entries = Catalogue.Entries();
    // An empty list would let the loop pass without checking anything, so the test stops here.
    ASSERT_FALSE(entries.empty());
    for (const auto &e : entries) {
        EXPECT_FALSE(e.Translation.isEmpty()) << e.Source.toStdString();
        // Looks the text up the way the program does, which also shows that the catalogue is
        // installed and not merely readable.
        EXPECT_EQ(QCoreApplication::translate(e.Context.toUtf8(), e.Source.toUtf8()), e.Translation) << e.Source.toStdString();
    }
}

TEST_F(EnglishSatellites, ListLinesPlaceLinesAndCsvInEnglish)
{
    struct Case
    {
        const char *Name;
        QString Shown;
        QString Expected;
    };
    const Standort place = Vienna();
    const QStringList placeLines = SatelliteListContent::PlaceLines(place);
    // Name and position are separated by a TAB; -19.2 is 19.2 degrees east.
    const QString csv = QString::fromUtf8(SatelliteListCsvText(ReadSatelliteList("Astra\t-19.2"), place));
    SatelliteListSummary summary;
    summary.Read = 3;
    const QString renewal = SatelliteListRenewal::SummaryMessage({QString(), QStringLiteral("/a/SATELLIT.DAT"), QString(), QString()}, summary);
    // The table's texts are made while the catalogues are installed. The hidden satellite at 170
    // west is 186.37 degrees of longitude from Vienna, so the Earth is in between; its line is
    // compared from character 41 on, past the name and position. The sky direction 180 - 3.79 =
    // 176.21 counts from north and falls short of south, hence East.
    const Case cases[] = {
        {"Header", SatelliteListHeader(),
         QStringLiteral("  Satellite name           Position      Direction  Elevation Distance")},
        {"EasternSatellite", ListLine(QStringLiteral("Astra\t-19.2"), place),
         QStringLiteral("  Astra                    19.2° East |   3.79° East  34.60°  38281.05 km")},
        {"HiddenSatellite", ListLine(QStringLiteral("Fern\t170"), place).mid(41),
         QStringLiteral("  Satellite is not visible")},
        {"Longitude", placeLines[1], QStringLiteral("  Longitude = 16.37 East")},
        {"Latitude", placeLines[2], QStringLiteral("  Latitude  = 48.20 North")},
        {"Place", placeLines[3], QStringLiteral("  Place     = Wien")},
        {"CsvHeader", csv.section(QStringLiteral("\r\n"), 0, 0),
         QStringLiteral("Name,Position (°),Position east/west,Direction (°),Direction east/west,Elevation (°),Distance (km)")},
        {"CsvRow", csv.section(QStringLiteral("\r\n"), 1, 1), QStringLiteral("Astra,19.2,East,3.79,East,34.60,38281.05")},
        {"SkyDirection", DirectionText(180 - 3.79), QStringLiteral("3.79° East")},
        {"RenewalSummary", renewal.section(QLatin1Char('\n'), 4, 4), QStringLiteral("Read: 3 satellites")},
    };
    EXPECT_EQ(ShownLanguage(), InterfaceLanguage::English);
    for (const Case &c : cases)
        EXPECT_EQ(c.Shown, c.Expected) << c.Name;
}

TEST(GermanSatellites, WithoutTheCatalogueTheTextsStayGerman)
{
    EXPECT_EQ(ShownLanguage(), InterfaceLanguage::German);
    // The blank after "Ost" belongs to the text here, while the place line below ends without one.
    EXPECT_EQ(DirectionText(180 - 3.79), QStringLiteral("3.79° Ost "));
    EXPECT_EQ(SatelliteListContent::PlaceLines(Vienna())[1], QStringLiteral("  Länge    = 16.37 Ost"));
}
