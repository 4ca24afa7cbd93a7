// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

class CommandHandlers;
class Workspace;
struct PassDialogFields;

// The command 303 "&Überflüge..." in "&Satelliten", run in `workspace`; the
// dialog keeps its choice in `fields`, which lives for the run.
void RegisterPassCommands(CommandHandlers &handlers, Workspace &workspace, PassDialogFields &fields);

// The pass dialog on the element store found among the data files, then on
// OK a new pass window for the current location from `today` 0:00 local
// time on.
void RunPassCommand(Workspace &workspace, PassDialogFields &fields, QDate today);
