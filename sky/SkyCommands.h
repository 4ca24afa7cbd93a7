// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CommandHandlers;
class Workspace;

// The commands of the sky views, run in `workspace`: 211, 212 and 213, and
// the real-time sky window as the class the frame's timer refreshes.
void RegisterSkyCommands(CommandHandlers &handlers, Workspace &workspace);

// Command 211 "&Grafische Anzeige": the moment through "CALCHIMMEL", then
// on OK a new sky window for the current location.
void RunSkyCommand(Workspace &workspace);

// Command 212 "&Eingabe über Weltkarte": the sky input map, one at a time.
void RunSkyMapCommand(Workspace &workspace);

// Command 213 "&Himmel laufend anzeigen": the real-time sky window, one at a time.
void RunRealTimeSkyCommand(Workspace &workspace);
