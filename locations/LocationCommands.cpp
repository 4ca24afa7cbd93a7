// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "locations/LocationCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/ProgramState.h"
#include "app/Workspace.h"
#include "locations/AboutDialog.h"
#include "locations/ShowLocationWindow.h"
#include "locations/StandortDialog.h"

// The handlers hold `workspace` by reference, so it must outlive them.
void RegisterLocationCommands(CommandHandlers &handlers, Workspace &workspace)
{
    handlers.Add(Cmd::LocationDialog, [&workspace] {
        // The dialog lives on the stack and is gone when the handler ends.
        StandortDialog dialog(workspace.FrameWindow(), workspace.State(), &workspace, workspace.StatusLine());
        workspace.ExecDialog(dialog);
    });
    handlers.Add(Cmd::ShowLocation, [&workspace] {
        // The current location is read when the command runs, not at registration, so a place
        // chosen in the meantime is the one shown.
        ShowLocationWindow::Open(workspace, ShowLocationWindow::DefaultTitle(), workspace.State().CurrentStandort);
    });
    handlers.Add(Cmd::About, [&workspace] {
        AboutDialog about(workspace.FrameWindow());
        workspace.ExecDialog(about);
    });
}
