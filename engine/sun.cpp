// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "sun.h"

#include <cmath>

namespace kosmo {

namespace {

// Threshold altitudes of the kinds in degrees: upper limb with refraction,
// civil, nautical and astronomical twilight.
constexpr double kThresholdAltitude[4] = {-0.8333333333333334, -6, -12, -18};

}

double RightAscensionHours(double y, double xPlusRho)
{
    // At 12 h the denominator can round to 0: with y != 0 the quotient is
    // infinite and its arc tangent a quarter turn; 0 / 0 has no value and
    // takes the limit, 12 hours.
    if (xPlusRho == 0 && y == 0)
        return 12.0;
    double hours = (48 / kTheoryTwoPi) * std::atan(y / xPlusRho);
    if (hours < 0)
        hours += 24;
    return hours;
}

void SunBody::ComputePosition()
{
    const double t = CenturiesSince2000(mjdUT);
    const double m = kTheoryTwoPi * FracPart(0.993133 + 99.997361 * t);
    const double l = kTheoryTwoPi *
                     FracPart(0.7859453 + m / kTheoryTwoPi + (6893 * std::sin(m) + 72 * std::sin(2 * m) + 6191.2 * t) / 1296000);
    const double sinL = std::sin(l);
    const double x = std::cos(l);
    const double y = 0.91748 * sinL;
    const double z = 0.39778 * sinL;
    const double rho = std::sqrt(1 - z * z);
    declination = (360 / kTheoryTwoPi) * std::atan(z / rho);
    rightAscension = RightAscensionHours(y, x + rho);
}

void SunBody::Calculate(int kind)
{
    const int row = kind >= 0 && kind <= 3 ? kind : 0;
    CalculateBody(SinDeg(kThresholdAltitude[row]), true);
    ComputeDayAndNight();
}

void SunBody::ComputeDayAndNight()
{
    if (State() == DayState::AboveAllDay) {
        dayLength = 24;
        nightLength = 0;
    } else if (State() == DayState::BelowAllDay) {
        dayLength = 0;
        nightLength = 24;
    } else if (RiseFound() && SetFound()) {
        dayLength = setTime - riseTime;
        nightLength = 24 - dayLength;
    } else if (RiseFound()) {
        dayLength = 24 - riseTime;
        nightLength = 24 - dayLength;
    } else {
        nightLength = 24 - setTime;
        dayLength = 24 - nightLength;
    }
    if (dayLength < 0)
        dayLength += 24;
    if (nightLength < 0)
        nightLength += 24;
    if (nightLength > 24)
        nightLength -= 24;
}

}
