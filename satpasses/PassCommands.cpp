// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satpasses/PassCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/ProgramPaths.h"
#include "app/ProgramState.h"
#include "app/Workspace.h"
#include "elementstore/ElementStore.h"
#include "fetch/ListRenewal.h"
#include "orbits/CivilTime.h"
#include "satpasses/PassDialog.h"
#include "satpasses/PassDialogFields.h"
#include "satpasses/PassWindow.h"

// Connects the satellite passes command to one run of dialog and result window. The handler holds
// the workspace and the fields by reference, so both must outlive it, and it asks for the date at
// each call, not at registration. A run reads the element store, lets the dialog choose sets, and
// turns the fields and the current location into a request for a new window; leaving the dialog
// without OK opens none.
void RegisterPassCommands(CommandHandlers &handlers, Workspace &workspace, PassDialogFields &fields)
{
    handlers.Add(Cmd::SatellitePasses,
                 [&workspace, &fields] { RunPassCommand(workspace, fields, QDate::currentDate()); });
}

void RunPassCommand(Workspace &workspace, PassDialogFields &fields, QDate today)
{
    const ProgramState &state = workspace.State();
    const QString path = FindDataFile(state.Paths.DataFiles, QString::fromLatin1(ElementStore::FileName));
    const std::optional<ElementSetList> store =
        path.isEmpty() ? std::nullopt : ElementStore::Read(path.toStdString());
    std::vector<ElementSet> chosen;
    {
        PassDialog dialog(workspace.FrameWindow(), store, fields);
        if (workspace.ExecDialog(dialog) != TemplateDialog::IdOk)
            return;
        // The sets are copied out while the dialog's list still exists; the block ends the dialog
        // before the window is built.
        chosen = dialog.ChosenSets();
    }
    const Standort &place = state.CurrentStandort;
    PassRequest request;
    request.Place = {place.Ort, place.Breite, place.Laenge, place.Zeitzone};
    request.StartJulianDate = JulianDateOf(today.year(), today.month(), today.day(), 0, place.Zeitzone);
    request.Days = fields.Days.toInt();
    request.MinimumAltitude = fields.MinimumAltitude.toDouble();
    request.VisibleOnly = fields.VisibleOnly != 0;
    request.StampJulianDate = ListRenewal::JulianDateNow();
    workspace.OpenChild(new PassWindow(nullptr, workspace.PrinterObject(), chosen, request, state.Language));
}
