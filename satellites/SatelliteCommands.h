// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CommandHandlers;
class Workspace;
struct ChartLayers;
struct SatelliteSelection;
struct SkyDialogFields;

// The commands of the satellites, run in `workspace`: 230, 231, 232 and 302. The
// satellite dialog keeps its moment texts in `fields` (the set the sky
// dialog shares) and its choice in `selection`; both live for the run, as
// do the sky charts' `layers` that every satellite sky window draws.
void RegisterSatelliteCommands(CommandHandlers &handlers, Workspace &workspace, SkyDialogFields &fields,
                               SatelliteSelection &selection, const ChartLayers &layers);

// Command 230 "&Liste berechnen": a new satellite list window each time.
void RunSatelliteListCommand(Workspace &workspace);

// Command 231 "&Eingabe über Weltkarte": the satellite input map, one at a time.
void RunSatelliteMapCommand(Workspace &workspace, SkyDialogFields &fields, SatelliteSelection &selection,
                            const ChartLayers &layers);

// Command 232 "&Höhe/Richtung anzeigen": the satellite dialog for the
// current location, then on OK a new satellite sky window.
void RunSatelliteSkyCommand(Workspace &workspace, SkyDialogFields &fields, SatelliteSelection &selection,
                            const ChartLayers &layers);

// Command 302 "Satellitenliste a&ktualisieren...": the update dialog for the
// address kept in the settings file; after an update the summary.
void RunSatelliteUpdateCommand(Workspace &workspace);
