// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>

class CommandHandlers;
class StarCatalogue;
struct ChartLayerToggle;
struct ChartLayers;
class QString;
class QWidget;
class Workspace;
struct SkyDialogFields;

// The commands of the sky views, run in `workspace`: 211, 212, 213, 214 and
// 215, and the real-time sky window as the class the frame's timer
// refreshes. Loads `layers` from the settings file and sets the check
// marks of their switches; reads the star map's catalogue into
// `catalogue` (a message naming the file when it cannot) and hands it
// down in `layers`; every chart built gets `layers`. The moment dialogs
// keep their texts in `fields`; all three live for the run.
void RegisterSkyCommands(CommandHandlers &handlers, Workspace &workspace, SkyDialogFields &fields, ChartLayers &layers,
                         std::optional<StarCatalogue> &catalogue);

// Command 211 "&Grafische Anzeige": the moment through "CALCHIMMEL", then
// on OK a new sky window for the current location.
void RunSkyCommand(Workspace &workspace, SkyDialogFields &fields, const ChartLayers &layers);

// Command 212 "&Eingabe über Weltkarte": the sky input map, one at a time.
void RunSkyMapCommand(Workspace &workspace, SkyDialogFields &fields, const ChartLayers &layers);

// Command 213 "&Himmel laufend anzeigen": the real-time sky window, one at a time.
void RunRealTimeSkyCommand(Workspace &workspace, const ChartLayers &layers);

// A layer's switch (214 "&Planeten zeigen", 216 "&Sternkarte zeigen"): turns the layer on the sky
// charts off or on, keeps the choice in the settings file and redraws
// every open chart; when the file cannot be written it says so and
// nothing changes.
void ToggleChartLayer(Workspace &workspace, ChartLayers &layers, const ChartLayerToggle &toggle);
// Gives a sky view window (and nothing else) the layers to draw.
void ShowLayersIn(QWidget *window, const ChartLayers &layers);

