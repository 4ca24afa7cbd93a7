// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CommandHandlers;
class Workspace;
struct SatelliteSelection;

// The command "&Horizont..." at the end of the menu "S&tandort": the
// horizon dialog for the current place; on OK the profile is written to
// the place's file in the user's data folder and is the place's profile
// for every window from then on. And "Horizont-&Panorama" at the end of
// "H&immel": the panorama of the current place for today, with the
// satellite chosen last in `selection` (which lives for the run).
void RegisterHorizonCommands(CommandHandlers &handlers, Workspace &workspace, const SatelliteSelection &selection);

void RunHorizonCommand(Workspace &workspace);
void RunHorizonPanoramaCommand(Workspace &workspace, const SatelliteSelection &selection);
