// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The name of catalogue row `row` (0 .. 124) as the engine's star catalogue
// stores it, without its padding blanks: "Wega", "Cyg 4". The last row, the
// empty point at 0 h and 0 degrees, has none.
QString StarName(int row);
