// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/ProgramState.h"
#include "app/Workspace.h"
#include "platform/MessageBox.h"
#include "sky/PlanetSetting.h"
#include "sky/PlanetTableWindow.h"
#include "sky/RealTimeSkyWindow.h"
#include "sky/SkyDialog.h"
#include "sky/SkyDialogFields.h"
#include "sky/SkyInputMap.h"
#include "sky/SkyWindow.h"

#include <QCoreApplication>
#include <QDate>

#include <optional>

// Connects the sky menu commands to their handlers and opens the windows they lead to. Commands
// that need a moment go through AskSkyMoment, which presets the shared fields, runs the dialog and
// returns a request, or nothing on cancel. The map and the real-time sky first look for an open
// window and activate it instead of creating a second. The planets' setting lives in the settings
// file: it is read again for each toggle and each new sky window, and handed over by
// ShowPlanetsIn. The handlers capture `workspace` and `fields` by reference, so both must outlive
// them.
void RegisterSkyCommands(CommandHandlers &handlers, Workspace &workspace, SkyDialogFields &fields)
{
    handlers.Add(Cmd::Sky, [&workspace, &fields] { RunSkyCommand(workspace, fields); });
    handlers.Add(Cmd::SkyMap, [&workspace, &fields] { RunSkyMapCommand(workspace, fields); });
    handlers.Add(Cmd::RealTimeSky, [&workspace] { RunRealTimeSkyCommand(workspace); });
    handlers.AddRefreshClass(RealTimeSkyWindow::staticMetaObject);
    handlers.Add(Cmd::PlanetsShown,
                 [&workspace] { TogglePlanetsShown(workspace, workspace.State().Paths.SettingsFile); });
    handlers.Add(Cmd::PlanetTable, [&workspace, &fields] { RunPlanetTableCommand(workspace, fields); });
    workspace.SetCommandChecked(Cmd::PlanetsShown, LoadPlanetsShown(workspace.State().Paths.SettingsFile));
}

void ShowPlanetsIn(QWidget *window, bool shown)
{
    // The cast gives null for a window of another class, so callers can pass every child window
    // without sorting them first.
    if (auto *sky = qobject_cast<SkyViewWindow *>(window))
        sky->SetPlanetsShown(shown);
}

void TogglePlanetsShown(Workspace &workspace, const QString &settingsFile)
{
    // The new state is the opposite of what the file holds, not of the menu's check mark.
    const bool shown = !LoadPlanetsShown(settingsFile);
    // Saving comes before any visible change: when it fails, the check mark and the open charts
    // still agree with the file.
    if (!SavePlanetsShown(settingsFile, shown)) {
        ShowMessage(workspace.FrameWindow(),
                    QCoreApplication::translate("SkyCommands", "Die Einstellung kann nicht in %1 gesichert werden.")
                        .arg(settingsFile),
                    QCoreApplication::translate("SkyCommands", "Fehler"), MessageButtons::Ok, MessageIcon::Stop);
        return;
    }
    workspace.SetCommandChecked(Cmd::PlanetsShown, shown);
    for (QWidget *window : workspace.ChildWindows())
        ShowPlanetsIn(window, shown);
}

namespace
{
// The sky dialog for the current location, preset to today; the moment it
// gives on OK, none on cancel.
std::optional<SkyRequest> AskSkyMoment(Workspace &workspace, SkyDialogFields &fields)
{
    const Standort &place = workspace.State().CurrentStandort;
    // Overwrites whatever an earlier dialog left in the shared fields, so each dialog starts at
    // the present moment.
    PresetSkyDialogFields(fields, QDate::currentDate(), place.Zeitzone);
    int answer = TemplateDialog::IdCancel;
    {
        // The dialog names the place in the status line until it is destroyed.
        SkyDialog dialog(workspace.FrameWindow(), workspace.StatusLine(), place.Ort, fields);
        answer = workspace.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return std::nullopt;
    // The zone comes from the dialog's text, not from the place, so a zone the user changed takes
    // effect.
    return SkyRequestFromFields(fields, place.Laenge, place.Breite, place.Ort);
}
} // namespace

void RunPlanetTableCommand(Workspace &workspace, SkyDialogFields &fields)
{
    if (const std::optional<SkyRequest> request = AskSkyMoment(workspace, fields))
        workspace.OpenChild(new PlanetTableWindow(nullptr, workspace.PrinterObject(), *request));
}

void RunSkyCommand(Workspace &workspace, SkyDialogFields &fields)
{
    const std::optional<SkyRequest> request = AskSkyMoment(workspace, fields);
    if (!request)
        return;
    auto *window = new SkyWindow(nullptr, QCoreApplication::translate("SkyCommands", "Himmel"),
                                 workspace.PrinterObject(), *request);
    // A new chart starts with its planets off, so the stored setting is applied before the window
    // is opened.
    ShowPlanetsIn(window, LoadPlanetsShown(workspace.State().Paths.SettingsFile));
    workspace.OpenChild(window);
}

void RunSkyMapCommand(Workspace &workspace, SkyDialogFields &fields)
{
    if (SkyInputMap *map = workspace.FindChild<SkyInputMap>()) {
        workspace.Activate(map);
        return;
    }
    workspace.OpenChild(new SkyInputMap(workspace, fields, QCoreApplication::translate("SkyCommands", "Karte für Himmelberechnung")));
}

void RunRealTimeSkyCommand(Workspace &workspace)
{
    // An open window is only brought forward; the current location is used just when a new one is
    // created.
    if (RealTimeSkyWindow *sky = workspace.FindChild<RealTimeSkyWindow>()) {
        workspace.Activate(sky);
        return;
    }
    const ProgramState &state = workspace.State();
    auto *window = new RealTimeSkyWindow(nullptr, QCoreApplication::translate("SkyCommands", "Himmel laufend anzeigen"),
                                         workspace.PrinterObject(), state.CurrentStandort);
    ShowPlanetsIn(window, LoadPlanetsShown(state.Paths.SettingsFile));
    workspace.OpenChild(window);
}
