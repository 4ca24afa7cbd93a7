// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/Standort.h"
#include "app/Workspace.h"
#include "satellites/SatelliteInputMap.h"
#include "satellites/SatelliteListWindow.h"
#include "satellites/SatelliteSkyRequestFlow.h"

void RegisterSatelliteCommands(CommandHandlers &handlers, Workspace &workspace)
{
    handlers.Add(Cmd::SatelliteList, [&workspace] { RunSatelliteListCommand(workspace); });
    handlers.Add(Cmd::SatelliteMap, [&workspace] { RunSatelliteMapCommand(workspace); });
    handlers.Add(Cmd::SatelliteSky, [&workspace] { RunSatelliteSkyCommand(workspace); });
}

void RunSatelliteListCommand(Workspace &workspace)
{
    workspace.OpenChild(new SatelliteListWindow(nullptr, QStringLiteral("Liste mit Satellitenpositionen"),
                                                workspace.PrinterObject()));
}

void RunSatelliteMapCommand(Workspace &workspace)
{
    if (SatelliteInputMap *map = workspace.FindChild<SatelliteInputMap>()) {
        workspace.Activate(map);
        return;
    }
    workspace.OpenChild(new SatelliteInputMap(workspace, QStringLiteral("Karte für Satellitenberechnung")));
}

void RunSatelliteSkyCommand(Workspace &workspace)
{
    const SatelliteSkyPlace place{CurrentStandort.Laenge, CurrentStandort.Breite, CurrentStandort.Ort,
                                  CurrentStandort.Zeitzone};
    RunSatelliteSkyRequest(workspace, place,
                           {QStringLiteral("Himmel"), workspace.PrinterObject(), workspace.StatusLine(), false});
}
