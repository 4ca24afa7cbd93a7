// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: LGPL-2.1-or-later
// The moon as a SkyBody: the truncated lunar series of Montenbruck and
// Pfleger for rise/set work (a few arc minutes, geocentric), the rise/set
// scan across +8 arc minutes (standing in for parallax, semi-diameter and
// refraction together) and the phase state of the date.
#pragma once

#include "skybody.h"

#include <cstdint>

namespace kosmo {

struct MoonPhase {
    int16_t waxing;
    int16_t daysToEvent;
};

// Whether the moon waxes on the given date and in how many whole days the
// next full moon (waxing) or new moon (waning) falls, from 17 daily samples
// of the sine of the elongation.
MoonPhase MoonPhaseScan(int16_t day, int16_t month, int16_t year);

class MoonBody final : public SkyBody {
public:
    void Calculate();

    int16_t Waxing() const { return waxing; }
    int16_t DaysToEvent() const { return daysToEvent; }

protected:
    void ComputePosition() override;

private:
    int16_t waxing = 0;
    int16_t daysToEvent = 0;
};

}
