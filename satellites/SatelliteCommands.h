// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CommandHandlers;
class Workspace;

// The commands of the satellites, run in `workspace`: 230, 231 and 232.
void RegisterSatelliteCommands(CommandHandlers &handlers, Workspace &workspace);

// Command 230 "&Liste berechnen": a new satellite list window each time.
void RunSatelliteListCommand(Workspace &workspace);

// Command 231 "&Eingabe über Weltkarte": the satellite input map, one at a time.
void RunSatelliteMapCommand(Workspace &workspace);

// Command 232 "&Höhe/Richtung anzeigen": the satellite dialog for the
// current location, then on OK a new satellite sky window.
void RunSatelliteSkyCommand(Workspace &workspace);
