// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/DishBeam.h"

namespace {

constexpr double SpeedOfLight = 299792458;  // m/s
constexpr double DegreesPerWavelength = 70; // beam width x diameter / wavelength

}

double DishBeam::Width() const
{
    const double wavelength = SpeedOfLight / (Frequency * 1e9);
    return DegreesPerWavelength * wavelength / (Diameter / 100);
}
