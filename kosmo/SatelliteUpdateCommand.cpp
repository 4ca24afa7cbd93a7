// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/SatelliteUpdateCommand.h"

#include "fetch/ElementSource.h"
#include "elementstore/ElementStore.h"
#include "fetch/ListRenewal.h"
#include "kosmo/FetchApplication.h"
#include "kosmolib.h"
#include "text/Phrase.h"

#include <cstdio>

namespace {

constexpr int Failure = 1;
constexpr int Doubtful = 3;

double Moment(const KosmoArguments &a)
{
    if (!a.MomentGiven)
        return ListRenewal::JulianDateNow();
    CAL_SET_ZEITZONE(0);
    CAL_SET_TMJ(int16_t(a.Day), int16_t(a.Month), int16_t(a.Year));
    CAL_SET_TIME(a.Time);
    return CAL_GET_JD();
}

// The file name beside `path` with the suffix ".BAK" in place of its own.
std::string BackupName(const std::string &path)
{
    // With a slash in the path, a dot starts a suffix only if a character stands between the two:
    // "a/list.dat" gives "a/list.BAK", but "dir.d/list" gives "dir.d/list.BAK" and "a/.list" gives
    // "a/.list.BAK".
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

// A list that would lose most satellites in use, or that was cut, is
// written only with --force.
int RefuseDoubtful(const ListRenewal::Result &renewal, InterfaceLanguage language)
{
    std::fprintf(stderr, "kosmo: %s %s\n", renewal.Message.c_str(),
                 Phrase(language, "Sie wird nur mit --force geschrieben; die Satellitenliste bleibt unverändert.",
                        "It is written only with --force; the satellite list stays as it was."));
    return Doubtful;
}

// Over --out with the old file as its backup and the element sets kept
// beside it, or to standard output.
ListRenewal::Files FilesOf(const KosmoArguments &arguments)
{
    if (arguments.Out.empty())
        return {};
    return {arguments.Out, arguments.Out, BackupName(arguments.Out), ElementStore::BesideList(arguments.Out)};
}

}

int RunSatelliteUpdate(const KosmoArguments &arguments)
{
    const FetchApplication application(arguments.Language);
    const ElementSource::Text source = ElementSource::Fetch(arguments.From);
    if (!source.Read)
        return Fail(source.Message);
    const ListRenewal::Result renewal = ListRenewal::Renew(source.Bytes, FilesOf(arguments), Moment(arguments), arguments.Force);
    switch (renewal.Kind) {
    case ListRenewal::Outcome::NoElementSets:
    case ListRenewal::Outcome::NoSatellite: return Fail(arguments.From + ' ' + renewal.Message);
    case ListRenewal::Outcome::NotWritten: return Fail(renewal.Message);
    case ListRenewal::Outcome::Doubtful: return RefuseDoubtful(renewal, arguments.Language);
    case ListRenewal::Outcome::Made: std::fwrite(renewal.Text.data(), 1, renewal.Text.size(), stdout); break;
    case ListRenewal::Outcome::Written: break;
    }
    std::fputs(SummaryText(renewal.Update.Summary, arguments.Language).c_str(), stderr);
    if (!renewal.StoreMessage.empty())
        std::fprintf(stderr, "kosmo: %s\n", renewal.StoreMessage.c_str());
    return 0;
}
