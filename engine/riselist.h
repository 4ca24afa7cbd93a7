// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: LGPL-2.1-or-later
// One text line per day of the rise/set list: date and weekday, moon rising
// and setting with the phase mark, sun rising and setting, and the morning
// and evening crossing of one chosen twilight.
#pragma once

#include "moon.h"
#include "observation.h"
#include "sun.h"

#include <cstddef>
#include <cstdint>

namespace kosmo {

class RiseList : public Observation {
public:
    explicit RiseList(unsigned char kind = 0) : twilightKind(kind) {}

    // Builds the line of the moment's date.
    void Calculate();
    const char *Line() const { return lineText; }

    static constexpr std::size_t kLineCapacity = 80;

private:
    void Append(const char *text);
    // Rising or "-----", gap, setting or "-----" of the body's last scan.
    void AppendCrossings(const SkyBody &body);
    void AppendMoonColumn();
    void AppendSunColumn(int kind);
    // Gives a body this record's place, zone, date and time of day.
    void HandOver(SkyBody &body);

    // The constant texts of a line; " immer dunkel    " is one character
    // shorter than the other column texts, as the list has always shown it.
    static constexpr char noEventText[6] = "-----";
    static constexpr char moonNeverUpText[21] = "immer unsichtbar  ";
    static constexpr char moonAlwaysUpText[21] = "immer sichtbar    ";
    static constexpr char sunAlwaysUpText[21] = "  immer hell      ";
    static constexpr char sunNeverUpText[21] = " immer dunkel    ";
    static constexpr char indent[3] = "  ";
    static constexpr char gap[5] = "    ";

    char scratch[16] = {};
    SunBody sun;
    MoonBody moon;
    char lineText[kLineCapacity] = {};
    std::size_t lineLength = 0;
    unsigned char twilightKind = 0;
};

}
