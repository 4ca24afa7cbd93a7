// kosmo: a small command-line front end of the astronomy engine. It only
// parses its arguments and calls the exports of kosmolib.h.
//
//   kosmo list --lat 48.2 --lon -16.37 --zone 1 --date 13.1.1996 --days 10 --twilight 1
//   kosmo sun  --lat 48.2 --lon -16.37 --zone 2 --date 21.6.1996 --time 12:00 [--kind 0]
//   kosmo moon --lat 48.2 --lon -16.37 --zone 1 --date 15.1.1996 --time 0:00
//   kosmo sat  --lat 48.2 --lon -16.37 --sat -19.2
//
// Longitudes are positive west of Greenwich, zones positive east.
#include "kosmolib.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

namespace {

// Turns command-line options into calls of the engine's exports and prints what they return. Parse
// fills one Arguments value, and main then picks the Print function that matches the command word.
// The initial values here serve for options that are not given, except the date, which Parse first
// sets to today's local date. The exports keep their inputs between calls, so each Print function
// sets them, calculates and only then reads results. Rejected input ends in Usage and exit status
// 2.
struct Arguments {
    std::string command;
    double latitude = 0;
    double longitude = 0;
    double zone = 0;
    int day = 0;
    int month = 0;
    int year = 0;
    double time = 0;
    int days = 10;
    int twilight = 1;
    int kind = 0;
    double satellite = 0;
};

// Writes to stderr so that redirected results stay free of it, and returns the exit status for
// main to pass on.
int Usage()
{
    std::fputs("usage: kosmo list|sun|moon|sat [--lat DEG] [--lon DEG (west positive)] [--zone H]\n"
               "             [--date D.M.YYYY] [--time HH:MM] [--days N] [--twilight 0..3]\n"
               "             [--kind 0..3] [--sat DEG (west positive)]\n",
               stderr);
    return 2;
}

// Accepts the text only if the number fills it: in "48.2x" the end pointer stops at the x, and in
// an empty text it never moves. The value is overwritten even on failure.
bool ReadNumber(const char *text, double &value)
{
    char *end = nullptr;
    value = std::strtod(text, &end);
    return end != text && *end == '\0';
}

// The range is tested while the number is still a long, so the cast to int loses nothing. Text too
// large for a long becomes the largest long and fails the same test. On failure the value keeps
// its old content.
bool ReadWhole(const char *text, int low, int high, int &value)
{
    char *end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || number < low || number > high)
        return false;
    value = static_cast<int>(number);
    return true;
}

bool ReadDate(const char *text, Arguments &arguments)
{
    int day = 0, month = 0, year = 0;
    char tail = 0;
    // The trailing %c detects leftovers: "13.1.1996" converts three fields, "13.1.1996x" four and
    // "13.1" only two.
    if (std::sscanf(text, "%d.%d.%d%c", &day, &month, &year, &tail) != 3)
        return false;
    // These limits also make the later narrowing to int16_t lossless. The day is not checked
    // against its month, so 31.4.1996 passes.
    if (day < 1 || day > 31 || month < 1 || month > 12 || year < -4000 || year > 9999)
        return false;
    // Stored only after all checks, so a rejected date leaves the previous one intact.
    arguments.day = day;
    arguments.month = month;
    arguments.year = year;
    return true;
}

bool Parse(int argc, char **argv, Arguments &arguments)
{
    if (argc < 2)
        return false;
    arguments.command = argv[1];
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Today's date is filled in before the options are read, so that --date can replace it. tm_mon
    // counts from 0 and tm_year from 1900, hence the two corrections.
    localtime_r(&now, &local);
    arguments.day = local.tm_mday;
    arguments.month = local.tm_mon + 1;
    arguments.year = local.tm_year + 1900;
    // Options come in pairs after the command, so an option at the end without its value is
    // refused.
    for (int i = 2; i < argc; i += 2) {
        if (i + 1 >= argc)
            return false;
        const char *option = argv[i];
        const char *value = argv[i + 1];
        bool ok = true;
        // ReadNumber must come first, because the comparisons use the value it stores. A latitude
        // that parses as NaN fails them too.
        if (std::strcmp(option, "--lat") == 0)
            ok = ReadNumber(value, arguments.latitude) && arguments.latitude >= -90 && arguments.latitude <= 90;
        else if (std::strcmp(option, "--lon") == 0)
            ok = ReadNumber(value, arguments.longitude);
        else if (std::strcmp(option, "--zone") == 0)
            ok = ReadNumber(value, arguments.zone);
        else if (std::strcmp(option, "--date") == 0)
            ok = ReadDate(value, arguments);
        else if (std::strcmp(option, "--time") == 0)
            arguments.time = ATOTIME(value);
        else if (std::strcmp(option, "--days") == 0)
            ok = ReadWhole(value, 1, 3660, arguments.days);
        else if (std::strcmp(option, "--twilight") == 0)
            ok = ReadWhole(value, 0, 3, arguments.twilight);
        else if (std::strcmp(option, "--kind") == 0)
            ok = ReadWhole(value, 0, 3, arguments.kind);
        else if (std::strcmp(option, "--sat") == 0)
            ok = ReadNumber(value, arguments.satellite);
        else
            ok = false;
        // Names the offending pair here; main adds the usage text after the false result.
        if (!ok) {
            std::fprintf(stderr, "kosmo: bad option or value: %s %s\n", option, value);
            return false;
        }
    }
    return true;
}

// Narrows without a check, relying on Parse: years stay within -4000 to 9999 and kinds within 0 to
// 3.
int16_t Short(int value)
{
    return static_cast<int16_t>(value);
}

void PrintList(const Arguments &a)
{
    RISE_INIT(static_cast<unsigned char>(a.twilight));
    RISE_SET_BREITE(a.latitude);
    RISE_SET_LAENGE(a.longitude);
    RISE_SET_TIME(0);
    RISE_SET_ZEITZONE(a.zone);
    RISE_SET_TMJ(Short(a.day), Short(a.month), Short(a.year));
    // The inputs are set once, and RISE_INC alone moves on to the next line. Calling it after
    // printing keeps the requested start date as the first line.
    for (int i = 0; i < a.days; ++i) {
        RISE_CALCULATE();
        std::printf("%s\n", RISE_GET_LINE());
        RISE_INC();
    }
}

void PrintBody(const char *name, double ra, double de, double az, double el, int16_t visible, const char *rise,
               const char *set)
{
    std::printf("%s  RA %.4f h  Dec %.4f  Az %.4f  El %.4f  %s\n", name, ra, de, az, el,
                visible ? "sichtbar" : "unsichtbar");
    std::printf("  Aufgang %s  Untergang %s\n", rise, set);
}

void PrintSun(const Arguments &a)
{
    SUN_SET_BREITE(a.latitude);
    SUN_SET_LAENGE(a.longitude);
    SUN_SET_ZEITZONE(a.zone);
    SUN_SET_TMJ(Short(a.day), Short(a.month), Short(a.year));
    SUN_SET_TIME(a.time);
    SUN_CALCULATE(Short(a.kind));
    // Six bytes hold "HH:MM" and its terminator. Copying both texts means the output does not
    // depend on what the later getter calls do to the library's buffers.
    char rise[6], set[6];
    std::snprintf(rise, sizeof rise, "%s", SUN_GET_AUFGANG_STR());
    std::snprintf(set, sizeof set, "%s", SUN_GET_UNTERGANG_STR());
    PrintBody("Sonne", SUN_GET_RE(), SUN_GET_DE(), SUN_GET_AZ(), SUN_GET_EL(), SUN_IST_SICHTBAR(), rise, set);
    std::printf("  Tag %.4f h  Nacht %.4f h\n", SUN_GET_DAYLEN(), SUN_GET_NIGHTLENL());
}

void PrintMoon(const Arguments &a)
{
    MOON_SET_BREITE(a.latitude);
    MOON_SET_LAENGE(a.longitude);
    MOON_SET_ZEITZONE(a.zone);
    MOON_SET_TMJ(Short(a.day), Short(a.month), Short(a.year));
    MOON_SET_TIME(a.time);
    MOON_CALCULATE();
    char rise[6], set[6];
    std::snprintf(rise, sizeof rise, "%s", MOON_GET_AUFGANG_STR());
    std::snprintf(set, sizeof set, "%s", MOON_GET_UNTERGANG_STR());
    PrintBody("Mond", MOON_GET_RE(), MOON_GET_DE(), MOON_GET_AZ(), MOON_GET_EL(), MOON_IST_SICHTBAR(), rise, set);
    // MOON_ZUNEHMEND decides both words. A waxing moon counts the days to full moon, a waning one
    // those to new moon, although the export's name mentions only the full moon.
    std::printf("  %s, %d Tage bis %s\n", MOON_ZUNEHMEND() ? "zunehmend" : "abnehmend", MOON_DAYS_TO_FULL(),
                MOON_ZUNEHMEND() ? "Vollmond" : "Neumond");
}

void PrintSatellite(const Arguments &a)
{
    SAT_SET_SAT(a.satellite);
    SAT_SET_LAENGE(a.longitude);
    SAT_SET_BREITE(a.latitude);
    SAT_CALCULATE();
    // The engine counts this azimuth from south, so 180 is added to count from north: 0, due
    // south, prints as 180.
    std::printf("Satellit  Azimut %.2f (von Nord)  Elevation %.2f  Entfernung %.0f km\n", SAT_GET_AZ() + 180,
                SAT_GET_EL(), SAT_GET_HOEHE());
}

}

int main(int argc, char **argv)
{
    Arguments arguments;
    if (!Parse(argc, argv, arguments))
        return Usage();
    // The command word is compared only after all options were parsed, so a bad option is reported
    // before an unknown command.
    if (arguments.command == "list")
        PrintList(arguments);
    else if (arguments.command == "sun")
        PrintSun(arguments);
    else if (arguments.command == "moon")
        PrintMoon(arguments);
    else if (arguments.command == "sat")
        PrintSatellite(arguments);
    else
        return Usage();
    return 0;
}
