// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/MultifeedCommand.h"

#include "dish/MultifeedReport.h"

#include <cstdio>

// Copies the arguments into a MultifeedSetup and prints the resulting MultifeedReport, either as
// CSV or as a title and lines.
void PrintMultifeed(const KosmoArguments &a)
{
    MultifeedSetup setup;
    setup.Latitude = a.Latitude;
    setup.Longitude = a.Longitude;
    // Keeps the order of the --sat options, since the first is the one the others are measured
    // against; the names stay empty.
    for (const double longitude : a.Satellites)
        setup.Satellites.push_back({"", longitude});
    setup.Dish = {a.Diameter, a.Frequency};
    setup.FocalLength = a.Focal;
    const MultifeedReport report(setup, "", a.Language);
    if (a.Csv) {
        std::fputs(report.Csv(CsvSeparatorOf(a)).Text().c_str(), stdout);
        return;
    }
    std::puts(report.Title().c_str());
    for (const std::string &line : report.Lines())
        std::puts(line.c_str());
}
