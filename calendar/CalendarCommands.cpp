// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/CalendarCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/PlaceHorizon.h"
#include "app/ProgramState.h"
#include "app/Workspace.h"
#include "calendar/CalendarDialog.h"
#include "calendar/CalendarWindow.h"
#include "calendar/RiseListDialog.h"
#include "calendar/RiseListWindow.h"

#include <QCoreApplication>
#include <QDate>

void RegisterCalendarCommands(CommandHandlers &handlers, Workspace &workspace)
{
    handlers.Add(Cmd::Calendar, [&workspace] { RunCalendarCommand(workspace); });
    handlers.Add(Cmd::RiseList, [&workspace] { RunRiseListCommand(workspace); });
}

void RunCalendarCommand(Workspace &workspace)
{
    // The request is filled afresh for every run; the window keeps what it needs of it.
    CalendarRequest request = FreshCalendarRequest(QDate::currentDate());
    CalendarDialog dialog(workspace.FrameWindow(), request);
    if (workspace.ExecDialog(dialog) != TemplateDialog::IdOk)
        return;
    workspace.OpenChild(new CalendarWindow(nullptr, QCoreApplication::translate("CalendarCommands", "Kalender"), workspace.PrinterObject(),
                                           workspace.StatusLine(), request, workspace.State().CurrentStandort,
                                           CurrentHorizon(workspace.State())));
}

void RunRiseListCommand(Workspace &workspace)
{
    const Standort &place = workspace.State().CurrentStandort;
    // The request is filled afresh for every run; the window keeps a copy.
    RiseListRequest request = FreshRiseListRequest(QDate::currentDate(), place.Zeitzone);
    int answer = TemplateDialog::IdCancel;
    {
        // The dialog names the place in the status line until it is destroyed.
        RiseListDialog dialog(workspace.FrameWindow(), workspace.StatusLine(), place.Ort, request);
        answer = workspace.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return;
    workspace.OpenChild(new RiseListWindow(nullptr, QCoreApplication::translate("CalendarCommands", "Liste mit Auf-/Untergangszeiten"),
                                           workspace.PrinterObject(), request, place, CurrentHorizon(workspace.State())));
}
