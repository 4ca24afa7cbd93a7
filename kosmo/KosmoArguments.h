// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/DishBeam.h"
#include "horizon/HorizonProfile.h"
#include "language/InterfaceLanguage.h"

#include <functional>
#include <string>

// The command line of kosmo: the command and its options, with the
// defaults of an option that is not given.
struct KosmoArguments
{
    std::string Command;
    double Latitude = 0;
    double Longitude = 0; // west positive
    double Zone = 0;      // hours, east positive
    int Day = 0;          // the date: today unless --date or --year
    int Month = 0;
    int Year = 0;
    double Time = 0;
    int Days = 10;
    int Twilight = 1;
    int Kind = 0;
    double Satellite = 0; // west positive
    std::string Name;
    double Diameter = DishBeam::DefaultDiameter;   // cm
    double Frequency = DishBeam::DefaultFrequency; // GHz
    double Offset = 0;                              // degrees, offset dish
    bool Csv = false;
    std::string From; // sat-update: the element sets' file or address
    std::string Out;  // sat-update: the list file to replace; empty for standard output
    bool MomentGiven = false; // --date or --time given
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
bool ParseKosmoArguments(int argc, char **argv, const std::function<const char *(const char *)> &variable,
                         KosmoArguments &arguments);
