// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/SatelliteUpdateCommand.h"

#include "orbits/ElementSet.h"
#include "orbits/SatelliteListUpdate.h"
#include "fetch/ElementSource.h"
#include "kosmo/FetchApplication.h"
#include "kosmo/Phrase.h"
#include "kosmolib.h"

#include <cstdio>
#include <ctime>

namespace {

constexpr double UnixEpochJulianDate = 2440587.5;
constexpr int Failure = 1;

double Moment(const KosmoArguments &a)
{
    if (!a.MomentGiven)
        return UnixEpochJulianDate + double(std::time(nullptr)) / 86400.0;
    CAL_SET_ZEITZONE(0);
    CAL_SET_TMJ(int16_t(a.Day), int16_t(a.Month), int16_t(a.Year));
    CAL_SET_TIME(a.Time);
    return CAL_GET_JD();
}

// The file name beside `path` with the suffix ".BAK" in place of its own.
std::string BackupName(const std::string &path)
{
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    const bool hasSuffix = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
    return (hasSuffix ? path.substr(0, dot) : path) + ".BAK";
}

int Fail(const std::string &message)
{
    std::fprintf(stderr, "kosmo: %s\n", message.c_str());
    return Failure;
}

}

int RunSatelliteUpdate(const KosmoArguments &arguments)
{
    const FetchApplication application(arguments.Language);
    const ElementSource::Text source = ElementSource::Fetch(arguments.From);
    if (!source.Read)
        return Fail(source.Message);
    const ElementSetList elements = ReadElementSets(source.Bytes);
    if (elements.Sets.empty())
        return Fail(arguments.From + Phrase(arguments.Language,
                                            " enthält keine Bahnelemente; die Satellitenliste bleibt unverändert.",
                                            " holds no element sets; the satellite list is left unchanged."));
    std::vector<SatelliteEntry> oldList;
    if (!arguments.Out.empty()) {
        const ElementSource::Text old = ElementSource::ReadFile(arguments.Out);
        if (old.Read)
            oldList = ReadSatelliteEntries(old.Bytes);
    }
    const SatelliteListUpdate update = SatelliteListUpdate::Make(elements, Moment(arguments), oldList);
    if (update.Entries.empty())
        return Fail(arguments.From
                    + Phrase(arguments.Language,
                             " enthält keinen Satelliten im geostationären Dienst; die Satellitenliste bleibt unverändert.",
                             " holds no satellite in geostationary service; the satellite list is left unchanged."));
    const std::string text = SatelliteFileText(update.Entries);
    if (arguments.Out.empty()) {
        std::fwrite(text.data(), 1, text.size(), stdout);
    } else {
        std::string message;
        if (!ElementSource::ReplaceList(arguments.Out, text, arguments.Out, BackupName(arguments.Out), message))
            return Fail(message);
    }
    std::fputs(SummaryText(update.Summary, arguments.Language).c_str(), stderr);
    return 0;
}
