// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/ProgramPaths.h"
#include "app/Standort.h"
#include "app/Workspace.h"
#include "platform/MessageBox.h"
#include "sky/PlanetSetting.h"
#include "sky/PlanetTableWindow.h"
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
    handlers.Add(Cmd::PlanetsShown, [&workspace] { TogglePlanetsShown(workspace, SettingsFile); });
    handlers.Add(Cmd::PlanetTable, [&workspace] { RunPlanetTableCommand(workspace); });
    workspace.SetCommandChecked(Cmd::PlanetsShown, LoadPlanetsShown(SettingsFile));
}

void ShowPlanetsIn(QWidget *window, bool shown)
{
    if (auto *sky = qobject_cast<SkyViewWindow *>(window))
        sky->SetPlanetsShown(shown);
}

void TogglePlanetsShown(Workspace &workspace, const QString &settingsFile)
{
    const bool shown = !LoadPlanetsShown(settingsFile);
    if (!SavePlanetsShown(settingsFile, shown)) {
        ShowMessage(workspace.FrameWindow(),
                    QStringLiteral("Die Einstellung kann nicht in %1 gesichert werden.").arg(settingsFile),
                    QStringLiteral("Fehler"), MessageButtons::Ok, MessageIcon::Stop);
        return;
    }
    workspace.SetCommandChecked(Cmd::PlanetsShown, shown);
    for (QWidget *window : workspace.ChildWindows())
        ShowPlanetsIn(window, shown);
}

void RunPlanetTableCommand(Workspace &workspace)
{
    PresetSkyDialogFields(CurrentSkyDialogFields, QDate::currentDate(), CurrentStandort.Zeitzone);
    int answer = TemplateDialog::IdCancel;
    {
        SkyDialog dialog(workspace.FrameWindow(), workspace.StatusLine(), CurrentStandort.Ort, CurrentSkyDialogFields);
        answer = workspace.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return;
    const SkyRequest request = SkyRequestFromFields(CurrentSkyDialogFields, CurrentStandort.Laenge,
                                                    CurrentStandort.Breite, CurrentStandort.Ort);
    workspace.OpenChild(new PlanetTableWindow(nullptr, workspace.PrinterObject(), request));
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
    auto *window = new SkyWindow(nullptr, QStringLiteral("Himmel"), workspace.PrinterObject(), request);
    ShowPlanetsIn(window, LoadPlanetsShown(SettingsFile));
    workspace.OpenChild(window);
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
    auto *window = new RealTimeSkyWindow(nullptr, QStringLiteral("Himmel laufend anzeigen"),
                                         workspace.PrinterObject(), CurrentStandort);
    ShowPlanetsIn(window, LoadPlanetsShown(SettingsFile));
    workspace.OpenChild(window);
}
