// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/PassListing.h"

#include "orbits/BrightSatellites.h"

#include <algorithm>

// Predicts the passes of one set after another and merges them into one list; `search` is a copy,
// so each set can overwrite its standard magnitude without touching the caller's.
PassListing ListPasses(const std::vector<ElementSet> &sets, PassSearch search, bool visibleOnly)
{
    PassListing listing;
    for (const ElementSet &set : sets) {
        search.StandardMagnitude = StandardMagnitude(set.CatalogNumber);
        const PassPrediction prediction = PredictPasses(MeanElementsOf(set), search);
        const std::string name = PrintableName(set.Name);
        // No skip here: passes found before the error are still listed below.
        if (prediction.Error != Sgp4Error::None)
            listing.Failures.push_back({name, prediction.Error});
        for (const SatellitePass &pass : prediction.Passes) {
            if (!visibleOnly || pass.Visible)
                listing.Passes.push_back({name, pass});
        }
    }
    // Stable, so passes with equal starts keep the order of `sets`.
    std::stable_sort(listing.Passes.begin(), listing.Passes.end(), [](const NamedPass &a, const NamedPass &b) {
        return a.Pass.Start.JulianDate < b.Pass.Start.JulianDate;
    });
    return listing;
}
