// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/OffsetDish.h"

#include <algorithm>
#include <cmath>
#include <numbers>

double OffsetAngle(double width, double height)
{
    // Written as a negated comparison so that NaN is turned away too; "width <= 0" would let it
    // through.
    if (!(width > 0) || !(height > 0))
        return -1;
    // Smaller over larger keeps the ratio within acos's domain; 60 by 65 gives 0.923, about 22.6
    // degrees.
    const double ratio = std::min(width, height) / std::max(width, height);
    return std::acos(ratio) * 180 / std::numbers::pi;
}

double InclinometerReading(double elevation, double offset)
{
    return elevation - offset;
}
