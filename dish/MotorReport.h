// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/PolarMount.h"
#include "language/InterfaceLanguage.h"
#include "orbits/SatelliteListEntry.h"
#include "text/CsvWriter.h"

#include <string>
#include <vector>

// What a motorised dish on a polar mount does at a place: the mount's axis
// elevation and declination offset, and for every satellite of a list its
// motor angle (signed like a direction from south, west positive), whether
// the motor reaches it within its limit either side of the meridian and
// above the horizon, and how far the mount points off the satellite's true
// direction there. UTF-8, in German or in English.
class MotorReport
{
public:
    // Without a `placeName` the title names the coordinates.
    MotorReport(double latitude, double longitude, const std::vector<SatelliteListEntry> &satellites, double limit,
                const std::string &placeName, InterfaceLanguage language);

    // "Motoranlage in <place>".
    std::string Title() const;
    // The mount's lines, the column heads and one line a satellite.
    std::vector<std::string> Lines() const;
    // A header row and one row a satellite.
    CsvWriter Csv(char separator) const;
    InterfaceLanguage ReportLanguage() const { return Language; }

private:
    std::string Reach(const SatelliteListEntry &satellite) const;

    PolarMount Mount;
    double Latitude;
    double Longitude;
    std::vector<SatelliteListEntry> Satellites;
    double Limit;
    std::string PlaceName;
    InterfaceLanguage Language;
};
