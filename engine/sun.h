// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: LGPL-2.1-or-later
// The sun as a SkyBody: the low-precision solar theory of Montenbruck and
// Pfleger (about one arc minute), four threshold kinds and the day and night
// length derived from the rise/set scan.
#pragma once

#include "skybody.h"

namespace kosmo {

// 2 pi as the solar and lunar theories write it.
inline constexpr double kTheoryTwoPi = 6.283185307;

// Right ascension in hours 0..24 from the half-angle quotient of the
// theories: (48 / 2 pi) arctan(y / (x + rho)), plus 24 when negative.
double RightAscensionHours(double y, double xPlusRho);

class SunBody final : public SkyBody {
public:
    // Kind 0 rising and setting (-50'), 1 civil, 2 nautical, 3 astronomical
    // twilight; other kinds count as 0.
    void Calculate(int kind);

    double DayLength() const { return dayLength; }
    double NightLength() const { return nightLength; }

protected:
    void ComputePosition() override;

private:
    void ComputeDayAndNight();

    double dayLength = 0;
    double nightLength = 0;
};

}
