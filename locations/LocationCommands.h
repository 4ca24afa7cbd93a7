// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CommandHandlers;
class Workspace;

// The commands of the locations, run in `workspace`: 204 (the location
// dialog "STANDORTDLG"), 205 (the current location on the world map) and
// 275 (the about box "ABOUT").
void RegisterLocationCommands(CommandHandlers &handlers, Workspace &workspace);
