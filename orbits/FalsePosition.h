// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>

// The moment between `a` and `b` where the continuous `f` changes sign
// (f(a) = fa and f(b) = fb of opposite signs), to `tolerance`: regula falsi
// with the Illinois weighting, which keeps the bracket and converges in a
// few steps on smooth functions.
template <typename Function>
double FalsePosition(const Function &f, double a, double fa, double b, double fb, double tolerance)
{
    constexpr int MostSteps = 60;
    int side = 0;
    for (int step = 0; step < MostSteps && std::abs(b - a) > tolerance; ++step) {
        double t = (a * fb - b * fa) / (fb - fa);
        if (!std::isfinite(t) || t <= std::fmin(a, b) || t >= std::fmax(a, b))
            t = (a + b) / 2;
        const double ft = f(t);
        if ((ft > 0) == (fb > 0)) {
            b = t, fb = ft;
            fa = side == -1 ? fa / 2 : fa;
            side = -1;
        } else {
            a = t, fa = ft;
            fb = side == 1 ? fb / 2 : fb;
            side = 1;
        }
    }
    return (a + b) / 2;
}
