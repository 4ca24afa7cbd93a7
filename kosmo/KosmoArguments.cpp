// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/KosmoArguments.h"

#include "dish/DishBeam.h"
#include "dish/DishPointing.h"
#include "dish/StrictNumber.h"
#include "kosmolib.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

namespace {

bool ReadNumberIn(const char *text, double low, double high, double &value)
{
    const std::optional<double> number = StrictNumber(text);
    if (!number || *number < low || *number > high)
        return false;
    value = *number;
    return true;
}

bool ReadWhole(const char *text, int low, int high, int &value)
{
    char *end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number < low || number > high)
        return false;
    value = static_cast<int>(number);
    return true;
}

// The engine's calendar: Julian up to 4 October 1582, Gregorian after it.
bool IsLeapYear(int year)
{
    if (year % 4 != 0)
        return false;
    return year <= 1582 || year % 100 != 0 || year % 400 == 0;
}

int DaysInMonth(int month, int year)
{
    static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

bool ReadDate(const char *text, KosmoArguments &arguments)
{
    int day = 0, month = 0, year = 0;
    char tail = 0;
    if (std::sscanf(text, "%d.%d.%d%c", &day, &month, &year, &tail) != 3)
        return false;
    if (month < 1 || month > 12 || year < -4000 || year > 9999 || day < 1 || day > DaysInMonth(month, year))
        return false;
    arguments.Day = day;
    arguments.Month = month;
    arguments.Year = year;
    return true;
}

bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// "H:MM" or "HH:MM" from 0:00 to 23:59; the engine reads the accepted text.
bool ReadTimeOfDay(const char *text, double &hours)
{
    const std::size_t hourDigits = IsDigit(text[0]) ? (IsDigit(text[1]) ? 2 : 1) : 0;
    const char *minutes = text + hourDigits + 1;
    if (hourDigits == 0 || text[hourDigits] != ':' || !IsDigit(minutes[0]) || !IsDigit(minutes[1]) || minutes[2] != '\0')
        return false;
    const int hour = std::atoi(text);
    const int minute = std::atoi(minutes);
    if (hour > 23 || minute > 59)
        return false;
    hours = ATOTIME(text);
    return true;
}

bool IsFlag(const char *option)
{
    return std::strcmp(option, "--csv") == 0 || std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0;
}

void SetFlag(const char *option, KosmoArguments &arguments)
{
    if (std::strcmp(option, "--csv") == 0)
        arguments.Csv = true;
    else
        arguments.Help = true;
}

// One option with its value; false when the option is unknown or the
// value out of its range.
bool ReadOption(const char *option, const char *value, KosmoArguments &arguments)
{
    if (std::strcmp(option, "--lat") == 0)
        return ReadNumberIn(value, -90, 90, arguments.Latitude);
    if (std::strcmp(option, "--lon") == 0)
        return ReadNumberIn(value, -180, 180, arguments.Longitude);
    // From the date line's west side (-12) to its east side with summer
    // time (+14): every zone kept somewhere on earth.
    if (std::strcmp(option, "--zone") == 0)
        return ReadNumberIn(value, -12, 14, arguments.Zone);
    if (std::strcmp(option, "--date") == 0) {
        arguments.MomentGiven = true;
        return ReadDate(value, arguments);
    }
    if (std::strcmp(option, "--time") == 0) {
        arguments.MomentGiven = true;
        return ReadTimeOfDay(value, arguments.Time);
    }
    if (std::strcmp(option, "--days") == 0)
        return ReadWhole(value, 1, 3660, arguments.Days);
    if (std::strcmp(option, "--twilight") == 0)
        return ReadWhole(value, 0, 3, arguments.Twilight);
    if (std::strcmp(option, "--kind") == 0)
        return ReadWhole(value, 0, 3, arguments.Kind);
    if (std::strcmp(option, "--sat") == 0)
        return ReadNumberIn(value, -180, 180, arguments.Satellite);
    if (std::strcmp(option, "--name") == 0) {
        arguments.Name = value;
        return true;
    }
    if (std::strcmp(option, "--from") == 0) {
        arguments.From = value;
        return !arguments.From.empty();
    }
    if (std::strcmp(option, "--out") == 0) {
        arguments.Out = value;
        return !arguments.Out.empty();
    }
    if (std::strcmp(option, "--year") == 0)
        return ReadWhole(value, 1, 9999, arguments.Year);
    if (std::strcmp(option, "--diameter") == 0)
        return ReadNumberIn(value, DishBeam::MinimumDiameter, DishBeam::MaximumDiameter, arguments.Diameter);
    if (std::strcmp(option, "--frequency") == 0)
        return ReadNumberIn(value, DishBeam::MinimumFrequency, DishBeam::MaximumFrequency, arguments.Frequency);
    if (std::strcmp(option, "--offset") == 0)
        return ReadNumberIn(value, 0, DishPointingRequest::MaximumOffset, arguments.Offset);
    return false;
}

bool HasCsvForm(const std::string &command)
{
    return command == "list" || command == "sat" || command == "outage" || command == "point" ||
           command == "planets";
}

void SetToday(KosmoArguments &arguments)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    arguments.Day = local.tm_mday;
    arguments.Month = local.tm_mon + 1;
    arguments.Year = local.tm_year + 1900;
}

}

bool ParseKosmoArguments(int argc, char **argv, KosmoArguments &arguments)
{
    SetToday(arguments);
    int i = 1;
    if (argc > 1 && !IsFlag(argv[1]))
        arguments.Command = argv[i++];
    for (; i < argc; ++i) {
        const char *option = argv[i];
        if (IsFlag(option)) {
            SetFlag(option, arguments);
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, "kosmo: option without a value: %s\n", option);
            return false;
        }
        const char *value = argv[++i];
        if (!ReadOption(option, value, arguments)) {
            std::fprintf(stderr, "kosmo: bad option or value: %s %s\n", option, value);
            return false;
        }
    }
    if (arguments.Help)
        return true;
    if (arguments.Command.empty()) {
        std::fputs("kosmo: no command given\n", stderr);
        return false;
    }
    if (arguments.Command == "sat-update" && arguments.From.empty()) {
        std::fputs("kosmo: sat-update needs --from FILE_OR_URL\n", stderr);
        return false;
    }
    if (arguments.Csv && !HasCsvForm(arguments.Command)) {
        std::fprintf(stderr, "kosmo: %s has no CSV output\n", arguments.Command.c_str());
        return false;
    }
    return true;
}

const char *KosmoUsage()
{
    return "usage: kosmo list|sun|moon|sat|skew|outage|point|planets [--lat DEG] [--lon DEG (west positive)]\n"
           "             [--zone H] [--date D.M.YYYY] [--time HH:MM] [--days N] [--twilight 0..3]\n"
           "             [--kind 0..3] [--sat DEG (west positive)] [--name TEXT] [--year YYYY]\n"
           "             [--diameter CM] [--frequency GHZ] [--offset DEG] [--csv]\n"
           "       kosmo sat-update --from FILE_OR_URL [--out FILE] [--date D.M.YYYY --time HH:MM]\n"
           "       kosmo --help\n";
}

const char *KosmoHelp()
{
    return "kosmo: the astronomy engine on the command line.\n"
           "\n"
           "Commands:\n"
           "  list    rise/set list from --date for --days days (1..3660, default 10): moon\n"
           "          rising, setting and phase, sun rising and setting, and the crossings of\n"
           "          the twilight --twilight (0 sunrise, 1 civil (default), 2 nautical,\n"
           "          3 astronomical); --csv writes it as CSV\n"
           "  sun     position, rising and setting and day length of the sun at --date and\n"
           "          --time for the threshold --kind (0 rising/setting, 1..3 the twilights)\n"
           "  moon    position, rising and setting and phase of the moon at --date and --time\n"
           "  sat     direction, elevation and distance of the geostationary satellite at\n"
           "          --sat; --csv writes the satellite list row (name from --name)\n"
           "  skew    feed (LNB) rotation for the satellite at --sat in degrees, the first\n"
           "          number printed: positive clockwise as seen from behind the dish\n"
           "  outage  days of --year (default this year) on which the sun passes through the\n"
           "          beam of the dish pointed at --sat, with start, closest approach and end\n"
           "          in the local time of --zone; the dish is --diameter cm (30..500,\n"
           "          default 60) at --frequency GHz (1..40, default 11.7); --csv writes CSV\n"
           "  point   how to point the dish at --sat on --date (default today): direction\n"
           "          from south, azimuth from true north, the magnetic declination of the\n"
           "          World Magnetic Model 2025 (2025..2030) and the compass direction,\n"
           "          elevation and, with --offset DEG (0..35, offset dish), the elevation\n"
           "          to set on the mount, feed rotation, distance and signal delay, beam\n"
           "          width of --diameter and --frequency, the height an obstacle may have\n"
           "          at 5, 10, 20 and 50 m, and the sun-outage seasons of the date's year\n"
           "          (local dates of --zone); --csv writes one row per value\n"
           "  planets the seven planets at --date and --time: direction (degrees from south),\n"
           "          altitude, rising, culmination and setting that day, magnitude, elongation\n"
           "          east or west of the sun, distance in AU and when they can be seen in the\n"
           "          coming night (years 1000..3000 only); --csv writes CSV\n"
           "  sat-update  the satellite list (SATELLIT.DAT) made anew from the element sets\n"
           "          (two- or three-line format) of --from, a file or an https:/http: address:\n"
           "          the objects in geostationary service (mean motion 1 +- 0.01 revolutions\n"
           "          per sidereal day, eccentricity below 0.01, inclination below 5 degrees)\n"
           "          with their longitude now (or at --date/--time, UTC), east to west;\n"
           "          written over --out (the old file kept as .BAK beside it) or to standard\n"
           "          output; the summary goes to standard error\n"
           "\n"
           "Options:\n"
           "  --lat DEG        latitude, north positive, -90..90 (default 0)\n"
           "  --lon DEG        longitude, WEST positive (16.37 east is -16.37), -180..180 (default 0)\n"
           "  --zone H         time zone in hours, east positive, summer time included, -12..14\n"
           "  --date D.M.YYYY  date (default today)\n"
           "  --time HH:MM     local time of day (default 0:00)\n"
           "  --sat DEG        orbital longitude of the satellite, WEST positive (19.2 east is -19.2)\n"
           "  --name TEXT      satellite name for the CSV row and the outage and point headings\n"
           "  --offset DEG     offset angle of an offset dish, 0..35 (default 0)\n"
           "  --from SOURCE    sat-update: file or address of the element sets\n"
           "  --out FILE       sat-update: the satellite list to replace\n"
           "  --csv            CSV instead of text (list, sat, outage, point, planets): UTF-8,\n"
           "                   semicolons\n"
           "  --help           this text\n"
           "\n"
           "Exit status: 0 done, 1 sat-update failed (the reason goes to standard error),\n"
           "2 bad command line (the usage goes to standard error).\n";
}
