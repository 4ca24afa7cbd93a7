// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/PassesCommand.h"

#include "kosmo/ElementFile.h"
#include "orbits/CivilTime.h"
#include "orbits/PassFiles.h"
#include "orbits/PassListing.h"
#include "text/Phrase.h"

#include <cstdio>
#include <ctime>

namespace {

// Computes satellite passes and prints them in one of three forms. RunPasses checks the options,
// loads the chosen element sets, turns the arguments into a PassSearch and gives both to
// ListPasses. Passes go to standard output and failures to standard error, so a redirected CSV or
// calendar holds no messages.
constexpr int Failure = 1;
constexpr int UsageError = 2;
constexpr int MostDays = 30;

bool Usable(const KosmoArguments &a)
{
    const InterfaceLanguage language = a.Language;
    if (a.Tle.empty()) {
        std::fputs(Phrase(language, "kosmo: passes braucht --tle DATEI\n", "kosmo: passes needs --tle FILE\n"), stderr);
        return false;
    }
    // Exactly 30 days still pass; 31 are refused.
    if (a.Days > MostDays) {
        std::fprintf(stderr, Phrase(language, "kosmo: passes rechnet höchstens %d Tage\n",
                                    "kosmo: passes computes at most %d days\n"),
                     MostDays);
        return false;
    }
    if (a.Csv && a.Ics) {
        std::fputs(Phrase(language, "kosmo: --csv oder --ics, nicht beide\n", "kosmo: --csv or --ics, not both\n"),
                   stderr);
        return false;
    }
    return true;
}

PassSearch SearchOf(const KosmoArguments &a)
{
    PassSearch search;
    search.Latitude = a.Latitude;
    search.WestLongitude = a.Longitude;
    // The hour is a fixed 0, so --time has no effect on where the search starts; the zone makes it
    // local midnight.
    search.StartJulianDate = JulianDateOf(a.Year, a.Month, a.Day, 0, a.Zone);
    search.Days = a.Days;
    search.MinimumAltitude = a.MinimumAltitude;
    return search;
}

double JulianDateNow()
{
    // Adds the days since the Unix epoch to that epoch's Julian date: 43200 seconds, half a day,
    // give 2440588.0.
    return 2440587.5 + double(std::time(nullptr)) / 86400.0;
}

}

int RunPasses(const KosmoArguments &a)
{
    if (!Usable(a))
        return UsageError;
    const std::optional<std::vector<ElementSet>> sets = ChosenElementSets(a);
    if (!sets)
        return Failure;
    const PassListing listing = ListPasses(*sets, SearchOf(a), a.Visible);
    // A set that failed does not change the exit status, which stays 0 even when no pass is left
    // to print.
    for (const PassListing::Failure &failure : listing.Failures)
        std::fprintf(stderr, "kosmo: %s: %s\n", failure.Name.c_str(), OrbitErrorText(failure.Error, a.Language).c_str());
    const std::vector<NamedPass> &passes = listing.Passes;
    // Usable has already refused --csv together with --ics, so the order of these branches hides
    // neither.
    if (a.Csv) {
        std::fputs(PassFiles::CsvText(passes, a.Zone, a.Language, CsvSeparatorOf(a)).c_str(), stdout);
    } else if (a.Ics) {
        std::fputs(PassFiles::CalendarText(passes, a.Zone, a.Language, JulianDateNow()).c_str(), stdout);
    } else {
        for (const std::string &line : PassListLines(passes, a.Zone, a.Language))
            std::puts(line.c_str());
    }
    return 0;
}
