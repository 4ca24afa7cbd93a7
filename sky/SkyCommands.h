// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CommandHandlers;
class QString;
class QWidget;
class Workspace;
struct SkyDialogFields;

// The commands of the sky views, run in `workspace`: 211, 212, 213, 214 and
// 215, and the real-time sky window as the class the frame's timer
// refreshes; sets the check mark of 214 from the settings file. The moment
// dialogs keep their texts in `fields`, which lives for the run.
void RegisterSkyCommands(CommandHandlers &handlers, Workspace &workspace, SkyDialogFields &fields);

// Command 211 "&Grafische Anzeige": the moment through "CALCHIMMEL", then
// on OK a new sky window for the current location.
void RunSkyCommand(Workspace &workspace, SkyDialogFields &fields);

// Command 212 "&Eingabe über Weltkarte": the sky input map, one at a time.
void RunSkyMapCommand(Workspace &workspace, SkyDialogFields &fields);

// Command 213 "&Himmel laufend anzeigen": the real-time sky window, one at a time.
void RunRealTimeSkyCommand(Workspace &workspace);

// Command 214 "&Planeten zeigen": turns the planets on the sky charts off
// or on, keeps the choice in `settingsFile` and redraws every open chart.
void TogglePlanetsShown(Workspace &workspace, const QString &settingsFile);
// Gives a sky view window (and nothing else) the planets' setting.
void ShowPlanetsIn(QWidget *window, bool shown);

// Command 215 "Planeten&tabelle...": the moment through "CALCHIMMEL", then
// on OK the planet table for the current location.
void RunPlanetTableCommand(Workspace &workspace, SkyDialogFields &fields);
