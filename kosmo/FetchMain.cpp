// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// kosmo-fetch: kosmo sat-update with the network libraries, started by
// kosmo for that command alone (kosmo/FetchHelper.h) with kosmo's command
// line.
#include "kosmo/KosmoArguments.h"
#include "kosmo/KosmoHelp.h"
#include "kosmo/SatelliteUpdateCommand.h"

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int UsageError = 2;

}

int main(int argc, char **argv)
{
    KosmoArguments arguments;
    if (!ParseKosmoArguments(argc, argv, std::getenv, arguments) || arguments.Command != "sat-update") {
        std::fputs(KosmoUsage(arguments.Language), stderr);
        return UsageError;
    }
    return RunSatelliteUpdate(arguments);
}
