// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/SunDirection.h"

#include <erfa.h>

#include <cmath>

namespace {

// TT - UTC since the leap second of 2017 (37 s + 32.184 s); a leap second
// more or less moves the sun by 0.01".
constexpr double TerrestrialTimeAhead = 69.184 / 86400.0;

}

Vector3 SunDirection(double julianDate)
{
    const double tt = julianDate + TerrestrialTimeAhead;
    double heliocentric[2][3], barycentric[2][3], turn[3][3];
    eraEpv00(tt, 0.0, heliocentric, barycentric);
    eraPnm80(tt, 0.0, turn);
    double sun[3] = {-heliocentric[0][0], -heliocentric[0][1], -heliocentric[0][2]};
    double ofDate[3];
    eraRxp(turn, sun, ofDate);
    const double length = std::sqrt(ofDate[0] * ofDate[0] + ofDate[1] * ofDate[1] + ofDate[2] * ofDate[2]);
    return {ofDate[0] / length, ofDate[1] / length, ofDate[2] / length};
}
