// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/DishPointing.h"
#include "language/InterfaceLanguage.h"
#include "text/CsvWriter.h"

#include <string>
#include <vector>

// The text of a dish pointing: a title and one line per value (place,
// satellite, direction from south as in the satellite list, azimuth from
// true north, declination and compass direction, elevation and the mount's
// elevation, feed rotation, distance and signal delay, beam width, the
// obstacle clearances and the year's outage seasons), and the same values
// as CSV. Texts in UTF-8, in German or in English, numbers with a decimal
// point.
class PointingReport
{
public:
    // Without a `satelliteName` or a `placeName` the texts name the
    // satellite's position or the place's coordinates.
    PointingReport(const DishPointing &pointing, const std::string &satelliteName, const std::string &placeName,
                   InterfaceLanguage language);

    // "Antennenausrichtung für <satellite> in <place>".
    std::string Title() const;
    std::vector<std::string> Lines() const;
    // A header row ("Größe", "Wert", "Einheit") and one row per value.
    CsvWriter Csv(char separator) const;

private:
    // The phrase in the report's language.
    std::string Say(const char *german, const char *english) const;
    // "  <name> = <value>" with the "=" in the language's name column.
    std::string Line(const std::string &name, const std::string &value) const;
    std::string SatelliteText() const;
    std::string PlaceText() const;
    std::vector<std::string> PointingLines() const;
    std::vector<std::string> ObstacleLines() const;
    std::vector<std::string> SeasonLines() const;

    const DishPointing &Pointing;
    std::string SatelliteName;
    std::string PlaceName;
    InterfaceLanguage Language;
};
