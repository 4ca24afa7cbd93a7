// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Whether the sky charts draw the planets: the entry "Planeten zeigen" of
// section "Einstellungen" in the settings file `settingsFile`, on (1) when
// it is missing.
bool LoadPlanetsShown(const QString &settingsFile);
// Writes the entry; false when the file could not be written (it is then
// left as it was).
bool SavePlanetsShown(const QString &settingsFile, bool shown);
