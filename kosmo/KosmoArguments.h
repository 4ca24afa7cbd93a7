// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/DishBeam.h"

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
    bool Help = false;
};

// Reads argv into `arguments`; false with a message on standard error for
// an unknown option, a missing or bad value, or --csv with a command that
// has no CSV form.
bool ParseKosmoArguments(int argc, char **argv, KosmoArguments &arguments);

// The one-line usage (for standard error) and the full description of
// every command (for --help).
const char *KosmoUsage();
const char *KosmoHelp();
