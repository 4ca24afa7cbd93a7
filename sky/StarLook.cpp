// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/StarLook.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The tints of a star's colour by its colour index, mixed with white.
struct Tint
{
    double ColourIndex;
    QColor Colour;
};
// Kept in ascending order, with no index twice: StarColour searches upwards and divides by the
// difference of two neighbours. The first and last entries are also the limits of the scale.
const std::array<Tint, 5> Tints = {{
    {-0.3, QColor(190, 206, 255)},
    {0.0, QColor(226, 233, 255)},
    {0.5, QColor(255, 255, 255)},
    {1.0, QColor(255, 243, 222)},
    {1.6, QColor(255, 226, 194)},
}};

int Mix(int from, int to, double share)
{
    return int(std::lround(from + (to - from) * share));
}

}

int StarDiscSize(double magnitude)
{
    constexpr int Largest = 6;
    constexpr double FirstStep = 0.5;
    // Magnitude 0.4 takes no step and gives 6, 0.5 takes one and gives 5, 1.5 takes two and gives
    // 4. At 6.0 the six steps would leave 0, which the lower limit raises to 1.
    const int steps = magnitude < FirstStep ? 0 : int(std::floor(magnitude - FirstStep)) + 1;
    return std::max(1, Largest - steps);
}

QColor StarColour(double colourIndex)
{
    // Indices beyond the table get its end tints, which also keeps the share between 0 and 1 and
    // the mixed channels within 0 to 255.
    const double index = std::clamp(colourIndex, Tints.front().ColourIndex, Tints.back().ColourIndex);
    std::size_t i = 1;
    // Stops at the upper neighbour of the index. For 0.75 that is the entry at 1.0, so the share
    // is 0.5 and the colour (255, 249, 239).
    while (i + 1 < Tints.size() && Tints[i].ColourIndex < index)
        ++i;
    const Tint &low = Tints[i - 1];
    const Tint &high = Tints[i];
    const double share = (index - low.ColourIndex) / (high.ColourIndex - low.ColourIndex);
    return QColor(Mix(low.Colour.red(), high.Colour.red(), share), Mix(low.Colour.green(), high.Colour.green(), share),
                  Mix(low.Colour.blue(), high.Colour.blue(), share));
}
