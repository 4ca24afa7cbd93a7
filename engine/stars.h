// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: LGPL-2.1-or-later
// The built-in catalogue of bright stars and a SkyBody for one of its rows.
// The coordinates are fixed values rounded to 0.1 degree: no precession,
// nutation, aberration or proper motion.
#pragma once

#include "skybody.h"

#include <cstdint>

namespace kosmo {

struct StarEntry {
    double rightAscension; // degrees, 0..360
    double declination;    // degrees
    char name[12];         // proper name or constellation and number, terminated
    int16_t group;         // constellation group 0..22
};

inline constexpr int kStarCount = 125;
extern const StarEntry StarCatalogue[kStarCount];

class StarBody final : public SkyBody {
public:
    // Row 0..124; other indexes select the empty last row.
    void Select(int16_t index)
    {
        starIndex = index;
        ForgetSamples();
    }
    // Horizontal coordinates for the mathematical horizon, no rise/set scan.
    void Calculate();

protected:
    void ComputePosition() override;

private:
    int16_t starIndex = 0;
};

}
