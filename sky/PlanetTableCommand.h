// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Workspace;
struct SkyDialogFields;

// Command 215 "Planeten&tabelle...": the moment through the planet table's
// dialog, then on OK the planet table for the current location. The
// dialog keeps its entries in `fields` for the run and in the settings
// file for the next one; the first time in a run they come from the
// settings file, or are today's date and time without it.
void RunPlanetTableCommand(Workspace &workspace, SkyDialogFields &fields);

// The entries kept in the settings file (section "Planetentabelle"):
// false when it holds none.
bool LoadPlanetTableFields(const QString &settingsFile, SkyDialogFields &fields);
bool SavePlanetTableFields(const QString &settingsFile, const SkyDialogFields &fields);
