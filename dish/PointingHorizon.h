// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/DishPointing.h"
#include "horizon/HorizonProfile.h"
#include "language/InterfaceLanguage.h"

#include <string>
#include <vector>

// The lines a dish pointing adds for a place with a profile that is not
// flat: the profile's altitude in the satellite's direction, and by how
// much the lower edge of the dish's beam clears it ("frei") or does not
// ("verdeckt"). None for a flat profile or a satellite below the horizon.
std::vector<std::string> PointingHorizonLines(const DishPointing &pointing, const HorizonProfile &profile,
                                              InterfaceLanguage language);
