// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/SunOutage.h"
#include "horizon/HorizonProfile.h"

#include <vector>

// The outage days of `request` less the minutes in which the sun stands
// behind the place's profile (SunBehindProfile): a day wholly behind it is
// dropped, one partly behind it starts or ends at the profile's edge (its
// closest moment kept within). A flat profile leaves the days as they are.
std::vector<SunOutageDay> OutageDaysInFrontOfProfile(const std::vector<SunOutageDay> &days,
                                                     const SunOutageRequest &request, const HorizonProfile &profile);
