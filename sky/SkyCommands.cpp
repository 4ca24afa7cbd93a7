// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/Standort.h"
#include "app/Workspace.h"
#include "sky/RealTimeSkyWindow.h"
#include "sky/SkyDialog.h"
#include "sky/SkyDialogFields.h"
#include "sky/SkyInputMap.h"
#include "sky/SkyWindow.h"

#include <QDate>

void RegisterSkyCommands(CommandHandlers &handlers, Workspace &workspace)
{
    handlers.Add(Cmd::Sky, [&workspace] { RunSkyCommand(workspace); });
    handlers.Add(Cmd::SkyMap, [&workspace] { RunSkyMapCommand(workspace); });
    handlers.Add(Cmd::RealTimeSky, [&workspace] { RunRealTimeSkyCommand(workspace); });
    handlers.AddRefreshClass(RealTimeSkyWindow::staticMetaObject);
}

void RunSkyCommand(Workspace &workspace)
{
    PresetSkyDialogFields(CurrentSkyDialogFields, QDate::currentDate(), CurrentStandort.Zeitzone);
    int answer = TemplateDialog::IdCancel;
    {
        // The dialog names the place in the status line until it is destroyed.
        SkyDialog dialog(workspace.FrameWindow(), workspace.StatusLine(), CurrentStandort.Ort, CurrentSkyDialogFields);
        answer = workspace.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return;
    const SkyRequest request = SkyRequestFromFields(CurrentSkyDialogFields, CurrentStandort.Laenge,
                                                    CurrentStandort.Breite, CurrentStandort.Ort);
    workspace.OpenChild(new SkyWindow(nullptr, QStringLiteral("Himmel"), workspace.PrinterObject(), request));
}

void RunSkyMapCommand(Workspace &workspace)
{
    if (SkyInputMap *map = workspace.FindChild<SkyInputMap>()) {
        workspace.Activate(map);
        return;
    }
    workspace.OpenChild(new SkyInputMap(workspace, QStringLiteral("Karte für Himmelberechnung")));
}

void RunRealTimeSkyCommand(Workspace &workspace)
{
    if (RealTimeSkyWindow *sky = workspace.FindChild<RealTimeSkyWindow>()) {
        workspace.Activate(sky);
        return;
    }
    workspace.OpenChild(new RealTimeSkyWindow(nullptr, QStringLiteral("Himmel laufend anzeigen"),
                                              workspace.PrinterObject(), CurrentStandort));
}
