// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class CommandHandlers;
class Workspace;

// The commands of the calendar, run in `workspace`: 206 and 210.
void RegisterCalendarCommands(CommandHandlers &handlers, Workspace &workspace);

// Command 206 "&Monatskalender": the dialog "KALENDERDLG" on this month,
// then on OK a new calendar window for the chosen month.
void RunCalendarCommand(Workspace &workspace);

// Command 210 "&Liste berechnen": the dialog "CALCRISE1" with fresh
// defaults, then on OK a new rise/set list window for the current location.
void RunRiseListCommand(Workspace &workspace);
