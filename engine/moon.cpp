// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: LGPL-2.1-or-later
#include "moon.h"

#include "sun.h"

#include <cmath>

namespace kosmo {

namespace {

// 360 * 3600 / (2 * pi); the series below have their coefficients in arc seconds.
constexpr double kArcSecondsPerRadian = 206264.8062;
// +8 arc minutes in degrees.
constexpr double kMoonThresholdAltitude = 0.13333333333333333;
// The scan runs to this number minus 2, which caps the day count at 15, a little over half a
// lunation.
constexpr int kPhaseSamples = 17;

// Elongation of the moon from the sun in radians, t in days from the day
// count's epoch.
double Elongation(double t)
{
    // The linear term is the mean motion: 2 * pi / 0.21276871 is about 29.53 days, one lunation.
    // The sines correct for uneven motion. The angle is not reduced to one turn because the caller
    // only takes its sine.
    return 0.21276871 * t - 1.084547597 + 0.1098 * std::sin(0.228027135 * t + 2.354449161) -
           0.02217 * std::sin(4.523893421 - 0.197510289 * t) + 0.01152 * std::sin(0.425537424 * t + 4.113741047) +
           0.003665 * std::sin(0.456054271 * t + 4.710643651) - 0.003316 * std::sin(0.01720197 * t + 6.239552076) -
           0.00192 * std::sin(0.461791446 * t + 3.256784384) - 0.03342 * std::sin(0.01720197 * t + 6.240040768) -
           0.0003491 * std::sin(2 * (0.01720197 * t + 6.240040768));
}

}

void MoonBody::ComputePosition()
{
    const double t = CenturiesSince2000(mjdUT);
    // l0 stays in revolutions, while the four angles after it are turned into radians for the
    // sines.
    const double l0 = FracPart(0.606433 + 1336.855225 * t);
    const double l = kTheoryTwoPi * FracPart(0.374897 + 1325.552410 * t);
    const double ls = kTheoryTwoPi * FracPart(0.993133 + 99.997361 * t);
    const double d = kTheoryTwoPi * FracPart(0.827361 + 1236.853086 * t);
    const double f = kTheoryTwoPi * FracPart(0.259086 + 1342.227825 * t);

    // Both appear in the longitude series and again in S.
    const double sinLs = std::sin(ls);
    const double sin2F = std::sin(2 * f);
    const double dL = 22640 * std::sin(l) - 4586 * std::sin(l - 2 * d) + 2370 * std::sin(2 * d) +
                      769 * std::sin(2 * l) - 668 * sinLs - 412 * sin2F -
                      212 * std::sin(2 * l - 2 * d) - 206 * std::sin(l + ls - 2 * d) + 192 * std::sin(l + 2 * d) -
                      165 * std::sin(ls - 2 * d) - 125 * std::sin(d) - 110 * std::sin(l + ls) +
                      148 * std::sin(l - ls) - 55 * std::sin(2 * f - 2 * d);
    // dL and the two added terms are arc seconds and must be divided before they join f, which is
    // in radians.
    const double s = f + (dL + 412 * sin2F + 541 * sinLs) / kArcSecondsPerRadian;
    const double h = f - 2 * d;
    const double n = -526 * std::sin(h) + 44 * std::sin(l + h) - 31 * std::sin(-l + h) - 23 * std::sin(ls + h) +
                     11 * std::sin(-ls + h) - 25 * std::sin(-2 * l + f) + 21 * std::sin(-l + f);

    // 1296000 arc seconds make one revolution, the unit of l0, so the sum can be reduced to one
    // turn before scaling.
    const double lambda = kTheoryTwoPi * FracPart(l0 + dL / 1296000);
    const double beta = (18520 * std::sin(s) + n) / kArcSecondsPerRadian;

    const double cb = std::cos(beta);
    const double x = cb * std::cos(lambda);
    const double v = cb * std::sin(lambda);
    const double w = std::sin(beta);
    // Turns the ecliptic vector about the x axis into the equatorial system; the factors are
    // cosine and sine of an obliquity of about 23.44 degrees. x is therefore unchanged.
    const double y = 0.91748 * v - 0.39778 * w;
    const double z = 0.39778 * v + 0.91748 * w;
    // z is the sine of the declination and rho its cosine. The moon stays far from the poles, so
    // rho does not come near 0 in the division.
    const double rho = std::sqrt(1 - z * z);
    declination = (360 / kTheoryTwoPi) * std::atan(z / rho);
    // y / (x + rho) is the tangent of half the right ascension, which is why rho is added here.
    rightAscension = RightAscensionHours(y, x + rho);
}

void MoonBody::Calculate()
{
    CalculateBody(SinDeg(kMoonThresholdAltitude), true);
    // Needs only the calendar date, so time of day and zone have no part in the phase.
    const MoonPhase phase = MoonPhaseScan(day, month, year);
    waxing = phase.waxing;
    daysToEvent = phase.daysToEvent;
}

MoonPhase MoonPhaseScan(int16_t day, int16_t month, int16_t year)
{
    int m = month;
    int y = year;
    // January and February count as months 13 and 14 of the year before, which puts the leap day
    // at the end of the counted year.
    if (m < 3) {
        y -= 1;
        m += 12;
    }
    const int c = y / 100;
    const int32_t dayCount =
        static_cast<int32_t>(IntPart(365.25 * y)) - c + c / 4 + static_cast<int32_t>(IntPart(30.6001 * (m + 1))) + day;
    // For 1.1.2000 the count is 730134 - 19 + 4 + 428 + 1 = 730548, so t is -0.5416667.
    const double t = dayCount - 730548.5416667;

    // The samples are taken as the search goes: the ones after the first
    // sign change would never be looked at.
    double sampleTime = t;
    double previous = std::sin(Elongation(sampleTime));
    int k = 0;
    while (k < kPhaseSamples - 2) {
        sampleTime += 1;
        const double next = std::sin(Elongation(sampleTime));
        // Also stops when a sample is exactly 0, since the product is then not positive.
        if (!(previous * next > 0))
            break;
        previous = next;
        ++k;
    }
    // previous is the last sample before the change and has the sign of the date itself. 1.1.2000
    // starts near -0.89, stays negative for five more days and turns positive on the sixth: waxing
    // 0, daysToEvent 5.
    return MoonPhase{static_cast<int16_t>(previous >= 0 ? 1 : 0), static_cast<int16_t>(k)};
}

}
