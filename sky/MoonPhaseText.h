// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The moon phase sentence of the sky windows and their printouts:
// "3 Tage bis Vollmond", "1 Tag bis Neumond", "Es ist Vollmond.", "Neumond.".
QString MoonPhaseText(bool waxing, int daysToEvent);
