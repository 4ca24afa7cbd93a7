// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/HorizonProfile.h"

#include <QString>

// The line under the rise/set list's footer that says the place's profile
// is in force, with its number of points and its highest altitude.
QString HorizonFooterLine(const HorizonProfile &profile);
