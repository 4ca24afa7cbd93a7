// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/KosmoArguments.h"

#include "dish/DishBeam.h"
#include "dish/DishPointing.h"
#include "kosmo/OrbitOptions.h"
#include "kosmo/HorizonFile.h"
#include "kosmolib.h"
#include "text/CsvWriter.h"
#include "text/Phrase.h"
#include "text/StrictNumber.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>

namespace {

// Turns kosmo's argv into a KosmoArguments. Small readers each check one kind of value and report
// by their return value; ReadOption picks the reader for an option, and ParseKosmoArguments runs
// the loop and prints the message. The order matters: today's date and the language are set first,
// then the command and the options are read from left to right, and the checks that need the whole
// line come last. The first error ends the parse, so `arguments` may be partly filled when the
// result is false.
bool ReadNumberIn(const char *text, double low, double high, double &value)
{
    const std::optional<double> number = StrictNumber(text);
    if (!number || *number < low || *number > high)
        return false;
    value = *number;
    return true;
}

// A number without a sign followed by one of the letters of `positive`
// or `negative`, or a plain number; within -limit..limit.
std::optional<double> ReadHemisphere(const char *text, double limit, const char *positive, const char *negative)
{
    const std::size_t length = std::strlen(text);
    // Without this check text[length - 1] would read before the start of an empty text.
    if (length == 0)
        return std::nullopt;
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes beyond ASCII can have.
    const char last = static_cast<char>(std::toupper(static_cast<unsigned char>(text[length - 1])));
    double sign = 0;
    if (std::strchr(positive, last) != nullptr)
        sign = 1;
    else if (std::strchr(negative, last) != nullptr)
        sign = -1;
    // The letter is cut off only when one was recognised. For a longitude "16.37E" leaves "16.37"
    // with sign -1 and gives -16.37, as west is positive; "-16.37" has no letter and is read
    // whole.
    const std::string number(text, sign == 0 ? length : length - 1);
    const std::optional<double> value = StrictNumber(number);
    // With a letter the number must carry no sign of its own: "-33.87S" would otherwise become
    // 33.87, a place on the other side of the equator.
    if (!value || (sign != 0 && (number.empty() || number[0] == '-' || number[0] == '+')))
        return std::nullopt;
    const double signed_ = sign == 0 ? *value : sign * *value;
    if (signed_ < -limit || signed_ > limit)
        return std::nullopt;
    return signed_;
}

// An orbit position in degrees: one beyond +-180 is the same place a turn
// further (190 is -170), brought into -180 < x <= 180.
bool ReadOrbitPosition(const char *text, double &value)
{
    constexpr double Turn = 360;
    const std::optional<double> number = StrictNumber(text);
    // The limit of one full turn is what lets a single added or subtracted turn below reach the
    // range.
    if (!number || std::fabs(*number) > Turn)
        return false;
    // 190 becomes -170 and -190 becomes 170. The limits differ on purpose: 180 stays, while -180
    // becomes 180, so that this one place has one value.
    value = *number > Turn / 2 ? *number - Turn : *number <= -Turn / 2 ? *number + Turn : *number;
    return true;
}

// One character that cannot be part of a cell ("tab" for a tab): no
// letter, digit, quote, blank, line end or decimal point.
bool ReadCsvSeparator(const char *text, char &separator)
{
    // The word has to be tested first, since a text of three characters is refused below.
    if (std::strcmp(text, "tab") == 0) {
        separator = '\t';
        return true;
    }
    const unsigned char c = static_cast<unsigned char>(text[0]);
    // The empty text is caught before text[1] is looked at, and before strchr, which would find a
    // 0 as the end of its own string. Everything beyond 0x7e is refused, so no byte of a UTF-8
    // character can become the separator.
    if (c == 0 || text[1] != 0 || c > 0x7e || std::isalnum(c) || std::strchr("\"' .\r\n", c) != nullptr)
        return false;
    separator = char(c);
    return true;
}

// Reads a whole decimal number within low..high, both included; `value` changes only on success.
bool ReadWhole(const char *text, int low, int high, int &value)
{
    char *end = nullptr;
    const long number = std::strtol(text, &end, 10);
    // `end == text` means no digits at all, and a character left over refuses texts such as "10x"
    // or "1.5". A number too large for long comes back as the largest or smallest long, which the
    // range test then refuses.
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
    // 1500 is a leap year here because centuries count up to 1582; 1700 is not, and 1600 and 2000
    // are by the rule of 400.
    return year <= 1582 || year % 100 != 0 || year % 400 == 0;
}

// `month` must be 1 to 12, as it indexes the table; ReadDate tests that first.
int DaysInMonth(int month, int year)
{
    static constexpr int Days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : Days[month - 1];
}

// Reads day.month.year; the date in `arguments` changes only when the whole text is a valid one.
bool ReadDate(const char *text, KosmoArguments &arguments)
{
    int day = 0, month = 0, year = 0;
    char tail = 0;
    // The %c is there to catch a rest: "1.2.2026" fills three fields, "1.2.2026x" four, and only
    // three is accepted. The year is taken as written, so "1.2.26" means the year 26.
    if (std::sscanf(text, "%d.%d.%d%c", &day, &month, &year, &tail) != 3)
        return false;
    // The month is tested before DaysInMonth is called, which relies on it. 29.2.1900 is refused
    // here, 29.2.1500 is accepted.
    if (month < 1 || month > 12 || year < -4000 || year > 9999 || day < 1 || day > DaysInMonth(month, year))
        return false;
    arguments.Day = day;
    arguments.Month = month;
    arguments.Year = year;
    return true;
}

// isdigit, too, is undefined for a negative char, hence the cast.
bool IsDigit(char c)
{
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// "H:MM" or "HH:MM" from 0:00 to 23:59; the engine reads the accepted text.
bool ReadTimeOfDay(const char *text, double &hours)
{
    // For "7:05" this is 1 and `minutes` points at "05"; for "17:05" it is 2. A third digit stands
    // where the colon must be and is refused.
    const std::size_t hourDigits = IsDigit(text[0]) ? (IsDigit(text[1]) ? 2 : 1) : 0;
    const char *minutes = text + hourDigits + 1;
    // The tests run from left to right and stop at the first that fails, so none of them reads
    // beyond the end of a short text.
    if (hourDigits == 0 || text[hourDigits] != ':' || !IsDigit(minutes[0]) || !IsDigit(minutes[1]) || minutes[2] != '\0')
        return false;
    const int hour = std::atoi(text);
    const int minute = std::atoi(minutes);
    if (hour > 23 || minute > 59)
        return false;
    hours = ATOTIME(text);
    return true;
}

// Flags are the options that take no value. One missing here would swallow the next argument as
// its value.
bool IsFlag(const char *option)
{
    return std::strcmp(option, "--csv") == 0 || std::strcmp(option, "--help") == 0 || std::strcmp(option, "-h") == 0
           || std::strcmp(option, "--force") == 0 || IsOrbitFlag(option);
}

// Expects an option that IsFlag accepts. Whatever is not named here ends as help, so a new flag
// must be added in both functions.
void SetFlag(const char *option, KosmoArguments &arguments)
{
    if (std::strcmp(option, "--csv") == 0)
        arguments.Csv = true;
    else if (std::strcmp(option, "--force") == 0)
        arguments.Force = true;
    else if (IsOrbitFlag(option))
        SetOrbitFlag(option, arguments);
    else
        arguments.Help = true;
}

// The options of motor and multifeed.
bool ReadDishOption(const char *option, const char *value, KosmoArguments &arguments)
{
    if (std::strcmp(option, "--limit") == 0)
        return ReadNumberIn(value, 1, 90, arguments.Limit);
    // The lowest value is 5, so the default 0 can only mean that no focal length was given.
    if (std::strcmp(option, "--focal") == 0)
        return ReadNumberIn(value, 5, 1000, arguments.Focal);
    if (std::strcmp(option, "--list") == 0) {
        arguments.List = value;
        return !arguments.List.empty();
    }
    return false;
}

// One option with its value; false when the option is unknown or the
// value out of its range.
bool ReadOption(const char *option, const char *value, KosmoArguments &arguments)
{
    if (std::strcmp(option, "--lat") == 0) {
        const std::optional<double> latitude = ReadLatitude(value);
        arguments.Latitude = latitude.value_or(0);
        arguments.LatitudeGiven = latitude.has_value();
        return latitude.has_value();
    }
    if (std::strcmp(option, "--lon") == 0) {
        const std::optional<double> longitude = ReadLongitude(value);
        arguments.Longitude = longitude.value_or(0);
        arguments.LongitudeGiven = longitude.has_value();
        return longitude.has_value();
    }
    // "keine" and "none" leave the region empty, just as without --tz; RegionGiven is what tells
    // the two apart.
    if (std::strcmp(option, "--tz") == 0) {
        arguments.RegionGiven = true;
        const bool none = std::strcmp(value, "keine") == 0 || std::strcmp(value, "none") == 0;
        arguments.Region = none ? std::string() : std::string(value);
        return value[0] != '\0';
    }
    if (std::strcmp(option, "--place") == 0) {
        arguments.Place = value;
        return !arguments.Place.empty();
    }
    // From the date line's west side (-12) to its east side with summer
    // time (+14): every zone kept somewhere on earth.
    if (std::strcmp(option, "--zone") == 0) {
        arguments.ZoneGiven = true;
        return ReadNumberIn(value, -12, 14, arguments.Zone);
    }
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
    // Every --sat is added to the list for multifeed, while `Satellite` keeps the last one for the
    // commands with a single satellite.
    if (std::strcmp(option, "--sat") == 0) {
        const bool read = ReadOrbitPosition(value, arguments.Satellite);
        arguments.Satellites.push_back(arguments.Satellite);
        return read;
    }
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
    // Shares `Year` with --date, so the later of the two options decides the year. Unlike --date
    // it does not set MomentGiven.
    if (std::strcmp(option, "--year") == 0)
        return ReadWhole(value, 1, 9999, arguments.Year);
    if (std::strcmp(option, "--diameter") == 0)
        return ReadNumberIn(value, DishBeam::MinimumDiameter, DishBeam::MaximumDiameter, arguments.Diameter);
    if (std::strcmp(option, "--frequency") == 0)
        return ReadNumberIn(value, DishBeam::MinimumFrequency, DishBeam::MaximumFrequency, arguments.Frequency);
    if (std::strcmp(option, "--offset") == 0)
        return ReadNumberIn(value, 0, DishPointingRequest::MaximumOffset, arguments.Offset);
    // Only checks the name: ChosenLanguage has already picked the language before the options are
    // read.
    if (std::strcmp(option, "--language") == 0)
        return LanguageNamed(value).has_value();
    if (std::strcmp(option, "--csv-separator") == 0)
        return ReadCsvSeparator(value, arguments.CsvSeparator);
    // Only notes the path; the file is read at the end of ParseKosmoArguments, when the rest of
    // the line has been accepted.
    if (std::strcmp(option, "--horizon") == 0) {
        arguments.HorizonFile = value;
        arguments.HorizonGiven = true;
        return !arguments.HorizonFile.empty();
    }
    // A dish option with a bad value also goes on to ReadOrbitOption. The caller has one message
    // for an unknown option and a bad value, so it need not tell them apart.
    return ReadDishOption(option, value, arguments) || ReadOrbitOption(option, value, arguments);
}

// multifeed takes two or three --sat: the first in the focus.
bool SatellitesFitTheCommand(const KosmoArguments &arguments)
{
    const std::size_t count = arguments.Satellites.size();
    return arguments.Command != "multifeed" || (count >= 2 && count <= 3);
}

// A new command must be named here first, and in TakesHorizon and HasCsvForm too if it has those
// options.
bool IsCommand(const std::string &command)
{
    static constexpr const char *Commands[] = {"list", "sun", "moon", "sat", "skew", "outage", "point", "planets",
                                               "sat-update", "motor", "multifeed", "passes",
                                               "track"};
    for (const char *name : Commands) {
        if (command == name)
            return true;
    }
    return false;
}

bool TakesHorizon(const std::string &command)
{
    return command == "list" || command == "sat" || command == "outage" || command == "point" || command == "planets";
}

// The profile of --horizon for a command that takes one.
bool ReadHorizon(KosmoArguments &arguments)
{
    const InterfaceLanguage language = arguments.Language;
    // Refuses the option instead of ignoring it, so that nobody takes a result for one with the
    // horizon in it.
    if (!TakesHorizon(arguments.Command)) {
        std::fprintf(stderr, Phrase(language, "kosmo: %s kennt kein --horizon\n", "kosmo: %s takes no --horizon\n"),
                     arguments.Command.c_str());
        return false;
    }
    std::string message;
    const std::optional<HorizonProfile> profile = KosmoHorizonFile::Read(arguments.HorizonFile, language, message);
    if (!profile) {
        std::fprintf(stderr, Phrase(language, "kosmo: Horizontdatei %s\n", "kosmo: horizon file %s\n"), message.c_str());
        return false;
    }
    arguments.Horizon = *profile;
    return true;
}

bool HasCsvForm(const std::string &command)
{
    return command == "list" || command == "sat" || command == "outage" || command == "point" ||
           command == "planets" || command == "motor" || command == "multifeed"
           || command == "passes";
}

// The language of the last valid --language, else of the environment, so
// that even a message about an option before it is in that language.
InterfaceLanguage ChosenLanguage(int argc, char **argv, const std::function<const char *(const char *)> &variable)
{
    std::optional<InterfaceLanguage> chosen;
    // Stops one short of the end, so that argv[i + 1] is an argument. A later valid name replaces
    // an earlier one, and an invalid one changes nothing.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--language") == 0) {
            if (const std::optional<InterfaceLanguage> language = LanguageNamed(argv[i + 1]))
                chosen = language;
        }
    }
    return chosen.value_or(LanguageOfEnvironment(variable));
}

// Takes today from the computer's own time zone, not from that of the place. tm counts months from
// 0 and years from 1900: 6 and 126 give July 2026.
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

// Also true for an empty command, which a line with only --help leaves.
bool NeedsPlace(const std::string &command)
{
    return command != "sat-update";
}

std::optional<double> ReadLatitude(const char *text)
{
    return ReadHemisphere(text, 90, "N", "S");
}

std::optional<double> ReadLongitude(const char *text)
{
    // The program's longitudes are positive west.
    return ReadHemisphere(text, 180, "W", "EO");
}

bool ParseKosmoArguments(int argc, char **argv, const std::function<const char *(const char *)> &variable,
                         KosmoArguments &arguments)
{
    // Must come before the options, or it would overwrite the date of --date or --year.
    SetToday(arguments);
    arguments.Language = ChosenLanguage(argc, argv, variable);
    const InterfaceLanguage language = arguments.Language;
    int i = 1;
    // The command can only be the first argument. When that one starts with '-', `i` stays at 1
    // and it is read as an option.
    if (argc > 1 && argv[1][0] != '-')
        arguments.Command = argv[i++];
    // Even with --help: an unknown command is a bad command line.
    if (!arguments.Command.empty() && !IsCommand(arguments.Command)) {
        std::fprintf(stderr, Phrase(language, "kosmo: unbekannter Befehl: %s\n", "kosmo: unknown command: %s\n"),
                     arguments.Command.c_str());
        return false;
    }
    for (; i < argc; ++i) {
        const char *option = argv[i];
        if (IsFlag(option)) {
            SetFlag(option, arguments);
            continue;
        }
        if (i + 1 >= argc) {
            std::fprintf(stderr, Phrase(language, "kosmo: Option ohne Wert: %s\n", "kosmo: option without a value: %s\n"),
                         option);
            return false;
        }
        // The next argument is the value whatever it looks like, so "--lat -33.87" works, and
        // "--lat --csv" is refused as a bad latitude.
        const char *value = argv[++i];
        if (!ReadOption(option, value, arguments)) {
            std::fprintf(stderr,
                         Phrase(language, "kosmo: unbekannte Option oder ungültiger Wert: %s %s\n",
                                "kosmo: bad option or value: %s %s\n"),
                         option, value);
            return false;
        }
    }
    // Help skips the checks below, so "kosmo --help" needs no command. It comes after the loop, so
    // a bad option is still an error beside --help.
    if (arguments.Help)
        return true;
    if (arguments.Command.empty()) {
        std::fputs(Phrase(language, "kosmo: kein Befehl angegeben\n", "kosmo: no command given\n"), stderr);
        return false;
    }
    if (arguments.Command == "sat-update" && arguments.From.empty()) {
        std::fputs(Phrase(language, "kosmo: sat-update braucht --from DATEI_ODER_ADRESSE\n",
                          "kosmo: sat-update needs --from FILE_OR_URL\n"),
                   stderr);
        return false;
    }
    if (!SatellitesFitTheCommand(arguments)) {
        std::fputs(Phrase(language, "kosmo: multifeed braucht zwei oder drei --sat GRAD\n",
                          "kosmo: multifeed needs two or three --sat DEG\n"),
                   stderr);
        return false;
    }
    if (arguments.Csv && !HasCsvForm(arguments.Command)) {
        std::fprintf(stderr, Phrase(language, "kosmo: %s hat keine CSV-Ausgabe\n", "kosmo: %s has no CSV output\n"),
                     arguments.Command.c_str());
        return false;
    }
    // Last, so that the horizon file is opened only for a command line that is otherwise accepted.
    return !arguments.HorizonGiven || ReadHorizon(arguments);
}

char CsvSeparatorOf(const KosmoArguments &a)
{
    // 0 can stand for "not given" because ReadCsvSeparator never accepts it.
    return a.CsvSeparator != 0 ? a.CsvSeparator : CsvWriter::SeparatorFor(a.Language);
}
