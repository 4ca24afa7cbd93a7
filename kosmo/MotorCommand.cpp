// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/MotorCommand.h"

#include "kosmo/DataFolder.h"

#include "dish/MotorReport.h"
#include "orbits/SatelliteListEntry.h"
#include "profile/CodePage.h"
#include "profile/OutsideFile.h"
#include "text/Phrase.h"

#include <QString>

#include <cstdio>
#include <optional>

namespace {

// A satellite list is a few kilobytes; anything far larger is no list.
constexpr qint64 MaximumListSize = 1024 * 1024;

}

// Reads the list as raw bytes, decodes it from its code page, parses it and hands the satellites
// with the place and limit to MotorReport, which supplies both the CSV and the plain text.
int RunMotor(const KosmoArguments &a)
{
    const std::string path = a.List.empty() ? KosmoDataFolder() + "/SATELLIT.DAT" : a.List;
    const std::optional<QByteArray> bytes = ReadOutsideFile(QString::fromStdString(path), MaximumListSize);
    // A list named with --list that cannot be read ends the command; SATELLIT.DAT is not tried in
    // its stead.
    if (!bytes) {
        std::fprintf(stderr, Phrase(a.Language, "kosmo: die Satellitenliste %s kann nicht gelesen werden\n",
                                    "kosmo: cannot read the satellite list %s\n"),
                     path.c_str());
        return 1;
    }
    const std::vector<SatelliteListEntry> satellites =
        ListedSatellites(ReadSatelliteList(CodePage::Decode(*bytes).toStdString()));
    const MotorReport report(a.Latitude, a.Longitude, satellites, a.Limit, "", a.Language);
    if (a.Csv) {
        // The CSV text goes out exactly as built, while puts below ends each line of the plain
        // report itself.
        std::fputs(report.Csv(CsvSeparatorOf(a)).Text().c_str(), stdout);
        return 0;
    }
    std::puts(report.Title().c_str());
    for (const std::string &line : report.Lines())
        std::puts(line.c_str());
    return 0;
}
