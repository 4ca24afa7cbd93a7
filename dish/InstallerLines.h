// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/DishPointing.h"
#include "language/InterfaceLanguage.h"
#include "text/CsvWriter.h"

#include <string>
#include <vector>

// What a dish pointing adds for the installer after the fixed dish's
// values: the polar mount of a motorised dish (motor angle as USALS turns
// it, axis elevation, declination offset), distance and delay on the WGS84
// earth and the true geostationary radius, the inclinometer reading of an
// offset dish, aiming by the sun's shadow (the hours the sun stands in the
// satellite's azimuth on the date, the outage passes in which the dish
// points at the sun) and, from an element set, the daily swing of an
// inclined orbit and the set's age. UTF-8 lines in German or in English.
std::vector<std::string> InstallerLines(const DishPointing &pointing, InterfaceLanguage language);

// The same values as rows of the pointing's CSV ("Größe", "Wert", "Einheit").
void AddInstallerRows(const DishPointing &pointing, InterfaceLanguage language, CsvWriter &csv);

// Element sets older than this many days give places that no longer hold.
constexpr int OldElementDays = 30;
