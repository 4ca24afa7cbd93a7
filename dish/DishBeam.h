// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dish of a sun-outage search: its diameter and the frequency it
// receives, and the half-power beam width they give.
struct DishBeam
{
    static constexpr double DefaultDiameter = 60;    // cm
    static constexpr double DefaultFrequency = 11.7; // GHz
    // What the inputs accept: from a small offset dish to a large one,
    // from the L band to the Ka band.
    static constexpr double MinimumDiameter = 30;
    static constexpr double MaximumDiameter = 500;
    static constexpr double MinimumFrequency = 1;
    static constexpr double MaximumFrequency = 40;

    double Diameter = DefaultDiameter;
    double Frequency = DefaultFrequency;

    // Full width in degrees between the half-power points of the main lobe,
    // the usual rule for a parabolic dish: 70 wavelengths over the diameter.
    double Width() const;
};
