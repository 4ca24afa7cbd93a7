// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/BrightSatellites.h"

namespace {

struct Bright
{
    int CatalogNumber;
    double Magnitude;
};

constexpr Bright Table[] = {
    {25544, -1.8}, // ISS (ZARYA)
    {48274, -1.0}, // CSS (TIANHE), the Chinese station
    {20580, 2.2},  // HST
};

}

std::optional<double> StandardMagnitude(int catalogNumber)
{
    for (const Bright &bright : Table) {
        if (bright.CatalogNumber == catalogNumber)
            return bright.Magnitude;
    }
    return std::nullopt;
}
