// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/ElementSet.h"
#include "orbits/PassText.h"

#include <string>
#include <vector>

// The passes of several satellites in the order of their start, each with
// the standard magnitude the program knows for it (BrightSatellites), and
// the sets whose orbit could not be followed with their error.
struct PassListing
{
    struct Failure
    {
        std::string Name;
        Sgp4Error Error = Sgp4Error::None;
    };

    std::vector<NamedPass> Passes;
    std::vector<Failure> Failures;
};

// `search` gives the place, the days and the minimum altitude; its
// StandardMagnitude is taken per set. With `visibleOnly` only the visible
// passes are kept.
PassListing ListPasses(const std::vector<ElementSet> &sets, PassSearch search, bool visibleOnly);
