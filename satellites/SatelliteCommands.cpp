// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/ProgramState.h"
#include "app/Workspace.h"
#include "satellites/SatelliteFile.h"
#include "satellites/SatelliteInputMap.h"
#include "satellites/SatelliteListWindow.h"
#include "satellites/SatelliteSkyRequestFlow.h"

void RegisterSatelliteCommands(CommandHandlers &handlers, Workspace &workspace, SkyDialogFields &fields,
                               SatelliteSelection &selection)
{
    handlers.Add(Cmd::SatelliteList, [&workspace] { RunSatelliteListCommand(workspace); });
    handlers.Add(Cmd::SatelliteMap,
                 [&workspace, &fields, &selection] { RunSatelliteMapCommand(workspace, fields, selection); });
    handlers.Add(Cmd::SatelliteSky,
                 [&workspace, &fields, &selection] { RunSatelliteSkyCommand(workspace, fields, selection); });
}

void RunSatelliteListCommand(Workspace &workspace)
{
    const ProgramState &state = workspace.State();
    workspace.OpenChild(new SatelliteListWindow(nullptr, QStringLiteral("Liste mit Satellitenpositionen"),
                                                workspace.PrinterObject(),
                                                SatelliteFile::FileName(state.Paths.DataFiles),
                                                state.CurrentStandort));
}

void RunSatelliteMapCommand(Workspace &workspace, SkyDialogFields &fields, SatelliteSelection &selection)
{
    if (SatelliteInputMap *map = workspace.FindChild<SatelliteInputMap>()) {
        workspace.Activate(map);
        return;
    }
    workspace.OpenChild(
        new SatelliteInputMap(workspace, fields, selection, QStringLiteral("Karte für Satellitenberechnung")));
}

void RunSatelliteSkyCommand(Workspace &workspace, SkyDialogFields &fields, SatelliteSelection &selection)
{
    const Standort &current = workspace.State().CurrentStandort;
    const SatelliteSkyPlace place{current.Laenge, current.Breite, current.Ort, current.Zeitzone};
    RunSatelliteSkyRequest(workspace, fields, selection, place,
                           {QStringLiteral("Himmel"), workspace.PrinterObject(), workspace.StatusLine(), false});
}
