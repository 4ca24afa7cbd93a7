// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CommandHandlers;
class Workspace;

// The command of the sun outages, run in `workspace`: "&Sonnenstörungen..."
// at the end of the menu "&Satelliten".
void RegisterSunOutageCommands(CommandHandlers &handlers, Workspace &workspace);

// The sun-outage dialog for the current location, then on OK a new
// sun-outage window.
void RunSunOutageCommand(Workspace &workspace);
