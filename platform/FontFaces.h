// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The installed families that stand in for a face name of the program's
// drawing and dialog code: "Courier New"/"Courier" → Liberation Mono,
// "Times New Roman"/"Tms Rmn" → Liberation Serif, "Arial", "Helv",
// "Helvetica", "MS Sans Serif", "System" → Liberation Sans (metric-compatible
// faces), each followed by fallbacks. Other names are tried first as given.
QStringList FontFamiliesFor(const QString &faceName);
