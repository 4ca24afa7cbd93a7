// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"
#include "orbits/PassPrediction.h"

#include <string>
#include <vector>

// The texts of satellite passes as the pass list, kosmo passes and their
// files show them: local times on a clock `zoneHours` east of UTC, in
// German or English (UTF-8).

// A pass of a named satellite.
struct NamedPass
{
    std::string Name; // printable ASCII (PrintableName)
    SatellitePass Pass;
};

// The cells of one pass.
struct PassCells
{
    std::string Date;             // "15.03.2027"; English "2027-03-15"
    std::string Start, Culmination, End; // "19:04:07"
    std::string StartDirection, CulminationDirection, EndDirection; // compass points
    std::string Altitude;         // "52.31", degrees
    std::string Brightness;       // "-1.8"; "?" without a standard magnitude; the shadow's word when never lit
    std::string Sunlight;         // "ja", "nein", "ja, Schatten ab 19:09:12", ...
    std::string Visible;          // "ja" or "nein"
};

PassCells CellsOf(const SatellitePass &pass, double zoneHours, InterfaceLanguage language);

// The name as the lists show it: printable ASCII only (anything else "?"),
// blanks around it removed.
std::string PrintableName(const std::string &name);

// "2027-03-15 19:04:07".
std::string LocalDateTimeText(double julianDate, double zoneHours);
std::string LocalTimeText(double julianDate, double zoneHours);

// The 16-point compass direction of an azimuth ("NNO"; English "NNE").
std::string CompassPoint(double azimuth, InterfaceLanguage language);

// Why an orbit gives no passes, for the error of the propagation.
std::string OrbitErrorText(Sgp4Error error, InterfaceLanguage language);

// The pass list as lines of text: a header of two lines, then one line a
// pass, in columns.
std::vector<std::string> PassListLines(const std::vector<NamedPass> &passes, double zoneHours,
                                       InterfaceLanguage language);
