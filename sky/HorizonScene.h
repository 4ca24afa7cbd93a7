// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/HorizonProfile.h"

// The horizon layer's part of a chart's scene: the profile of the chart's
// place, flat unless the window that shows the chart was given the
// current place's profile (a chart of another place keeps the flat one).
class HorizonScene
{
public:
    void SetProfile(const HorizonProfile &profile) { Edge = profile; }
    const HorizonProfile &Profile() const { return Edge; }

private:
    HorizonProfile Edge;
};
