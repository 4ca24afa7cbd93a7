// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/DishBeam.h"
#include "horizon/HorizonProfile.h"
#include "language/InterfaceLanguage.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The command line of kosmo: the command and its options, with the
// defaults of an option that is not given.
struct KosmoArguments
{
    std::string Command;
    double Latitude = 0;
    double Longitude = 0; // west positive
    double Zone = 0;      // hours, east positive
    // The time-zone region of --tz or of --place ("Europe/Vienna"); empty
    // for a fixed offset (--zone, "--tz keine").
    std::string Region;
    bool RegionGiven = false; // --tz given, "keine" included
    std::string Place;        // --place: a name of the location list
    bool ZoneGiven = false;
    bool LatitudeGiven = false;
    bool LongitudeGiven = false;
    int Day = 0;          // the date: today unless --date or --year
    int Month = 0;
    int Year = 0;
    double Time = 0;
    int Days = 10;
    int Twilight = 1;
    int Kind = 0;
    double Satellite = 0; // west positive, -180 < x <= 180 (beyond that wrapped)
    std::string Name;
    double Diameter = DishBeam::DefaultDiameter;   // cm
    double Frequency = DishBeam::DefaultFrequency; // GHz
    double Offset = 0;                              // degrees, offset dish
    bool Csv = false;
    char CsvSeparator = 0; // --csv-separator; 0: that of the language
    std::string From; // sat-update: the element sets' file or address
    std::string Out;  // sat-update: the list file to replace; empty for standard output
    bool Force = false; // sat-update: write a list that loses most satellites or was cut
    bool MomentGiven = false; // --date or --time given
    // multifeed: every --sat in order (the first in the focus); motor: the
    // motor's limit either side of the meridian and the list file
    // (empty: SATELLIT.DAT of the data folder); multifeed: the focal length
    // in cm (0: 0.6 times the diameter).
    std::vector<double> Satellites;
    double Limit = 75;
    std::string List;
    double Focal = 0;
    // passes and track (OrbitOptions.h)
    std::string Tle;             // the element sets' file
    double MinimumAltitude = 10; // degrees
    bool Visible = false;        // only the passes that can be seen
    bool Ics = false;            // passes as iCalendar
    // --horizon FILE (list, sat, point, outage): the place's profile, read
    // when the command line is; HorizonGiven even for a flat one.
    std::string HorizonFile;
    bool HorizonGiven = false;
    HorizonProfile Horizon;
    bool Help = false;
    // The language of the output: --language, else the environment's.
    InterfaceLanguage Language = InterfaceLanguage::German;
};

// Reads argv into `arguments`; false with a message on standard error for
// an unknown command (also with --help), an unknown option, a missing or
// bad value, or --csv with a command that has no CSV form. The messages
// are in the language of --language, or of the environment (`variable`
// gives an environment variable, null when it is not set) when that option
// is not given or not valid.
// True for the commands that compute for a place (all but sat-update).
bool NeedsPlace(const std::string &command);

// A latitude "48.21", "-33.87", "48.21N", "33.87S" or a longitude, west
// positive, "-16.37", "16.37E", "16.37O" (Ost), "157.86W"; a letter in
// either case, after a number without a sign. None when the text is not
// one or beyond 90 (latitude) or 180 degrees (longitude).
std::optional<double> ReadLatitude(const char *text);
std::optional<double> ReadLongitude(const char *text);

bool ParseKosmoArguments(int argc, char **argv, const std::function<const char *(const char *)> &variable,
                         KosmoArguments &arguments);

// The separator of kosmo's CSV: --csv-separator, else the language's.
char CsvSeparatorOf(const KosmoArguments &arguments);
