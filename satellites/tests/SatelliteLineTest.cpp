// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/Standort.h"
#include "satellites/tests/FileLines.h"
#include "satellites/SatelliteFile.h"
#include "satellites/SatelliteLine.h"
#include "satellites/SatelliteListContent.h"

#include <QDir>

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

namespace {

// The default location: 10° east, 50° north.
Standort DefaultPlace()
{
    return Standort();
}

// Longitude is west positive and latitude north positive, so Vienna is Place(-16.37, 48.21).
Standort Place(double laenge, double breite, const char *ort = "Ort")
{
    Standort place;
    place.Laenge = laenge;
    place.Breite = breite;
    place.Ort = QString::fromUtf8(ort);
    return place;
}

// The width of 24 includes the two leading blanks, leaving 22 for the name. leftJustified() pads
// but does not cut: "Astra" gets 17 blanks, while a longer name simply makes the result longer.
QString Padded(const QString &name)
{
    return (QStringLiteral("  ") + name).leftJustified(24, ' ');
}

// Where a geostationary satellite stands for an observer on a sphere of
// 6371 km, worked out with earth-centred vectors turned into the local
// east-north-up frame (the engine works in other components). Longitudes
// west positive; the direction from south, west positive, in (-180, 180].
struct Pointing
{
    // In degrees, 0 being due south; a satellite listed as 11.94° Ost has about -11.94 here.
    double FromSouth;
    // In degrees above the horizon, negative when the earth is in the way.
    double Elevation;
};

Pointing IndependentPointing(double laenge, double breite, double satellite)
{
    const double radians = std::numbers::pi / 180.0;
    const double lat = breite * radians;
    // The vectors count east as positive, the arguments west, so both longitudes change sign:
    // -19.2 becomes 19.2° east.
    const double lon = -laenge * radians;
    const double sat = -satellite * radians;
    // Vector from observer to satellite in kilometres. The satellite is 42226 km from the earth's
    // centre in the plane of the equator, so its own z is 0 and dz holds just the observer's
    // share.
    const double dx = 42226.0 * std::cos(sat) - 6371.0 * std::cos(lat) * std::cos(lon);
    const double dy = 42226.0 * std::sin(sat) - 6371.0 * std::cos(lat) * std::sin(lon);
    const double dz = -6371.0 * std::sin(lat);
    // East, north and up are the products of that vector with the three unit vectors of the
    // observer's horizon; mixing up a sign here would turn or mirror the bearing.
    const double east = -std::sin(lon) * dx + std::cos(lon) * dy;
    const double north = -std::sin(lat) * std::cos(lon) * dx - std::sin(lat) * std::sin(lon) * dy + std::cos(lat) * dz;
    const double up = std::cos(lat) * std::cos(lon) * dx + std::cos(lat) * std::sin(lon) * dy + std::sin(lat) * dz;
    // From south toward west is the bearing from north turned by 180°.
    const double fromSouth = std::atan2(-east, -north) / radians;
    // The height over the horizontal distance gives the elevation. An observer at 0, 0 under a
    // satellite at 0 has up = 42226 - 6371 = 35855 and no horizontal part, hence 90°.
    return {fromSouth, std::atan2(up, std::hypot(east, north)) / radians};
}

}

TEST(SatelliteLine, ColumnsToTheCharacterForTheDefaultPlace)
{
    // Expected texts are spelled out to the blank, since the columns are part of the result.
    // Longitudes past 180° are brought back by a full turn: 340.8 - 360 = -19.2 is shown as 19.2°
    // Ost, and -355 + 360 = 5 as 5.0° West. Exactly -180 is left alone and stays Ost.
    const struct {
        const char *name;
        const char *fileLine;
        QString expected;
    } cases[] = {
        {"19.2° Ost is east of south", "Astra\t-19.2",
         Padded("Astra") + "   19.2° Ost  | " + " 11.94° Ost   32.04°  38499.69 km"},
        {"5° Ost is west of the observer's meridian", "Eutelsat 5 Ost\t-5",
         Padded("Eutelsat 5 Ost") + "    5.0° Ost  | " + "  6.52° West  32.51°  38458.98 km"},
        {"on the far side of the earth", "Fern\t170",
         Padded("Fern") + "  170.0° West | " + "   Satellit ist nicht sichtbar"},
        {"a TAB inside the name uses the last TAB", "Name\tmit Tab\t-19.2",
         Padded("Name\tmit Tab") + "   19.2° Ost  | " + " 11.94° Ost   32.04°  38499.69 km"},
        {"the exponent notation", "Exponent\t-1.92e1",
         Padded("Exponent") + "   19.2° Ost  | " + " 11.94° Ost   32.04°  38499.69 km"},
        {"blanks before the number", "Blanks\t  -19.2",
         Padded("Blanks") + "   19.2° Ost  | " + " 11.94° Ost   32.04°  38499.69 km"},
        {"beyond 180° the meridian computed with is shown", "Rund\t340.8",
         Padded("Rund") + "   19.2° Ost  | " + " 11.94° Ost   32.04°  38499.69 km"},
        {"beyond -180° likewise", "Rund West\t-355",
         Padded("Rund West") + "    5.0° West | " + " 19.28° West  30.95°  38594.84 km"},
        {"the date line keeps its side", "Datumsgrenze\t-180.0",
         Padded("Datumsgrenze") + "  180.0° Ost  | " + "   Satellit ist nicht sichtbar"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ListLine(QString::fromUtf8(c.fileLine), DefaultPlace()), c.expected) << c.name;
}

TEST(SatelliteLine, NamesAreNeverCutAndLongLinesEndAtHundred)
{
    const QString thirty = QStringLiteral("Ein Satellit mit dreißig Zeich");
    // Guards the test text itself, so that an edit to it cannot quietly change the length being
    // tested.
    ASSERT_EQ(thirty.size(), 30);
    const QString line = ListLine(thirty + "\t-19.2", DefaultPlace());
    // Two blanks and 30 characters exceed the 24 of the name column, so the columns after it move
    // to the right and the name stays whole.
    EXPECT_TRUE(line.startsWith("  " + thirty + "   19.2° Ost  | ")) << line.toStdString();
    EXPECT_TRUE(line.endsWith(" km"));

    // The longest name that still fits: 2 + 22 fills the column exactly, and the longitude follows
    // with its usual three blanks.
    const QString twentyTwo(22, 'N');
    EXPECT_TRUE(ListLine(twentyTwo + "\t-19.2", DefaultPlace()).startsWith("  " + twentyTwo + "   19.2°"));

    const QString longName(120, 'L');
    const QString cut = ListLine(longName + "\t-19.2", DefaultPlace());
    // The limit of 100 applies to the finished line: two blanks and 98 letters remain, and the
    // columns behind the name are lost.
    EXPECT_EQ(cut, "  " + QString(98, 'L'));
}

TEST(SatelliteLine, WhatIsNoSatelliteLineGivesTwoBlanks)
{
    // A blank after the number spoils the line, whereas blanks before it are accepted; a decimal
    // comma, a missing number and a word in its place count as no number.
    for (const char *fileLine : {"", "Ohne Tabulator", "# Kommentar", "Komma\t19,2", "Leerzeichen\t19.2 ",
                                 "Leer\t", "Text\tOst"})
        EXPECT_EQ(ListLine(QString::fromUtf8(fileLine), DefaultPlace()), "  ") << fileLine;
}

TEST(SatelliteListContent, PlaceLinesNameTheSidesOfZero)
{
    // Zero belongs to one fixed side: longitude 0 is Ost and latitude 0 is Süd, so West and Nord
    // need a value above zero. The number is printed without its sign, -10.0 as "10.00 Ost".
    const struct {
        const char *name;
        Standort place;
        QStringList expected;
    } cases[] = {
        {"default place", Place(-10.0, 50.0, "Standartvorgabe"),
         {" ", "  Länge    = 10.00 Ost", "  Breite   = 50.00 Nord", "  Ort      = Standartvorgabe"}},
        {"Greenwich meridian and equator", Place(0.0, 0.0, "Null"),
         {" ", "  Länge    = 0.00 Ost", "  Breite   = 0.00 Süd", "  Ort      = Null"}},
        {"west and south", Place(70.65, -33.45, "Santiago de Chile"),
         {" ", "  Länge    = 70.65 West", "  Breite   = 33.45 Süd", "  Ort      = Santiago de Chile"}},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SatelliteListContent::PlaceLines(c.place), c.expected) << c.name;
}

// Every line of the shipped list, for places on three continents, agrees
// with a computation of its own to 0.01° (the list shows two decimals).
TEST(SatelliteListContent, ShippedListAgreesWithAnIndependentComputation)
{
    const SatelliteFile::Contents file =
        SatelliteFile::Read(QDir(qEnvironmentVariable("ORTOLAN_SOURCE_DIR")).filePath("data/SATELLIT.DAT"));
    ASSERT_EQ(file.State, SatelliteFile::Status::Read);
    // Without this a nearly empty list would pass, as the loop below would have hardly anything to
    // compare.
    ASSERT_GT(file.Lines.size(), 100u);
    // One place in the north-east, one south of the equator and one in the west, so that a wrong
    // sign in either coordinate shows.
    const Standort places[] = {Place(-16.37, 48.21, "Wien"), Place(-18.42, -33.92, "Kapstadt"),
                               Place(74.01, 40.71, "New York")};
    // Rounding to two decimals alone can cost 0.005°; the rest is room for the two ways of
    // computing.
    constexpr double Tolerance = 0.01; // degrees
    for (const Standort &place : places) {
        int visible = 0;
        for (const QString &fileLine : Texts(file.Lines)) {
            const QString line = ListLine(fileLine, place);
            const qsizetype bar = line.indexOf(" | ");
            // A line that is no satellite has no bar, and indexOf() would give -1; stopping here
            // keeps the column arithmetic below valid.
            ASSERT_GT(bar, 0) << fileLine.toStdString();
            EXPECT_TRUE(line.startsWith("  " + fileLine.section('\t', 0, 0)));
            const double longitude = fileLine.section('\t', 1).toDouble();
            const Pointing expected = IndependentPointing(place.Laenge, place.Breite, longitude);
            // Skips the three characters of " | " and leaves the pointing columns.
            const QString pointing = line.mid(bar + 3);
            // A satellite counts as visible from 1° of elevation. Up to 0.99° the text must say it
            // is not, from 1.01° figures are required, and between the two either answer is
            // accepted.
            if (expected.Elevation <= 1.0 - Tolerance) {
                EXPECT_EQ(pointing, "   Satellit ist nicht sichtbar") << place.Ort.toStdString() << " " << fileLine.toStdString();
                continue;
            }
            if (expected.Elevation < 1.0 + Tolerance)
                continue; // too close to the visibility limit to tell
            ++visible;
            // Joins runs of blanks, so that " 11.94° Ost   32.04°  38499.69 km" splits into five
            // fields: direction, side, elevation, distance and unit.
            const QStringList fields = pointing.simplified().split(' ');
            ASSERT_EQ(fields.size(), 5) << pointing.toStdString();
            const double magnitude = fields[0].chopped(1).toDouble();
            // Puts the side back into the sign, west positive as in Pointing: "11.94° Ost" becomes
            // -11.94.
            const double fromSouth = fields[1] == "Ost" ? -magnitude : magnitude;
            EXPECT_NEAR(fromSouth, expected.FromSouth, Tolerance) << place.Ort.toStdString() << " " << fileLine.toStdString();
            EXPECT_NEAR(fields[2].chopped(1).toDouble(), expected.Elevation, Tolerance)
                << place.Ort.toStdString() << " " << fileLine.toStdString();
        }
        // Makes sure that the numbers were really compared for this place; if the list called
        // everything invisible near the limit or the loop skipped too much, the count would stay
        // low.
        EXPECT_GT(visible, 20) << place.Ort.toStdString();
    }
}
