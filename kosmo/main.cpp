// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kosmo: the astronomy engine and the dish computations on the command
// line.
//
//   kosmo list   --lat 48.2 --lon -16.37 --zone 1 --date 13.1.1996 --days 10 --twilight 1 [--csv]
//   kosmo list   --place Wien --date 20.3.2027 --days 20   (the region's clock, Europe/Vienna)
//   kosmo list   --lat 48.21N --lon 16.37E --tz Europe/Vienna
//   kosmo sun    --lat 48.2 --lon -16.37 --zone 2 --date 21.6.1996 --time 12:00 [--kind 0]
//   kosmo moon   --lat 48.2 --lon -16.37 --zone 1 --date 15.1.1996 --time 0:00
//   kosmo sat    --lat 48.2 --lon -16.37 --sat -19.2 [--name TEXT] [--csv]
//   kosmo skew   --lat 48.2 --lon -16.37 --sat -19.2
//   kosmo outage --lat 48.2 --lon -16.37 --zone 1 --sat -19.2 --year 2024 [--diameter 60] [--frequency 11.7] [--csv]
//   kosmo point  --lat 48.2 --lon -16.37 --sat -19.2 [--date 1.7.2026] [--offset 25] [--csv]
//   kosmo planets --lat 48.2 --lon -16.37 --zone 1 --date 1.3.2023 --time 19:00 [--csv]
//   kosmo sat-update --from FILE_OR_URL [--out FILE]
//   kosmo motor  --lat 48.2 --lon -16.37 [--limit 75] [--list FILE] [--csv]
//   kosmo multifeed --lat 48.2 --lon -16.37 --sat -19.2 --sat -13 [--sat C] --diameter 80 [--focal 48] [--csv]
//   kosmo passes --tle FILE [--name NAME] --lat 48.2 --lon -16.37 --zone 1 --date 12.3.2027 --days 10 [--min-alt 10] [--visible] [--csv|--ics]
//   kosmo track  --tle FILE --name NAME --lat 48.2 --lon -16.37 --zone 1 --date 12.3.2027 --time 19:04
//
// Every command takes --language de|en; without it the environment chooses
// as for the program (English for an "en..." locale, German otherwise).
// Longitudes are positive west of Greenwich, zones positive east.
#include "kosmo/KosmoArguments.h"
#include "kosmo/KosmoCommands.h"
#include "kosmo/KosmoHelp.h"
#include "kosmo/DataFolder.h"
#include "kosmo/FetchHelper.h"
#include "kosmo/KosmoPlace.h"
#include "kosmo/MotorCommand.h"
#include "kosmo/MultifeedCommand.h"
#include "kosmo/PassesCommand.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int UsageError = 2;

using Command = void (*)(const KosmoArguments &);

struct NamedCommand
{
    const char *Name;
    Command Run;
};

constexpr NamedCommand Commands[] = {
    {"list", PrintList}, {"sun", PrintSun},   {"moon", PrintMoon},
    {"sat", PrintSatellite}, {"skew", PrintSkew}, {"outage", PrintOutage}, {"point", PrintPoint},
    {"planets", PrintPlanets},
    {"multifeed", PrintMultifeed},
};

int Usage(InterfaceLanguage language)
{
    std::fputs(KosmoUsage(language), stderr);
    return UsageError;
}

}

int main(int argc, char **argv)
{
    KosmoArguments arguments;
    if (!ParseKosmoArguments(argc, argv, std::getenv, arguments))
        return Usage(arguments.Language);
    if (arguments.Help) {
        std::fputs(KosmoHelp(arguments.Language), stdout);
        return 0;
    }
    if (!ResolvePlace(arguments, KosmoDataFolder()))
        return UsageError;
    if (arguments.Command == "sat-update")
        return RunFetchHelper(argv, arguments.Language);
    if (arguments.Command == "motor")
        return RunMotor(arguments);
    if (arguments.Command == "passes")
        return RunPasses(arguments);
    if (arguments.Command == "track")
        return RunTrack(arguments);
    // The arguments name a known command.
    for (const NamedCommand &command : Commands) {
        if (arguments.Command == command.Name)
            command.Run(arguments);
    }
    return 0;
}
