// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/PlaceHorizon.h"
#include "app/ProgramState.h"
#include "app/StandortClock.h"
#include "app/Workspace.h"
#include "platform/MessageBox.h"
#include "sky/ChartLayers.h"
#include "sky/PlanetTableCommand.h"
#include "sky/RealTimeSkyWindow.h"
#include "sky/SkyDialog.h"
#include "sky/SkyDialogFields.h"
#include "sky/SkyInputMap.h"
#include "sky/SkyWindow.h"
#include "sky/StarMapLoad.h"

#include <QCoreApplication>
#include <QDateTime>

#include <memory>
#include <optional>

namespace
{
// The star map's catalogue, read once; a file that cannot be read is named
// in one message, and the charts then draw the engine's stars.
void LoadStarMapCatalogue(Workspace &workspace, std::optional<StarCatalogue> &catalogue)
{
    const ProgramState &state = workspace.State();
    StarMapLoad load = LoadStarMap(state.Paths.DataFiles, state.Language);
    if (!load.Message.isEmpty())
        ShowMessage(workspace.FrameWindow(), load.Message, QCoreApplication::translate("SkyCommands", "Fehler"),
                    MessageButtons::Ok, MessageIcon::Exclamation);
    // Assigned after a message as well; RegisterSkyCommands then tests the optional to decide
    // whether the layers get a catalogue.
    catalogue = std::move(load.Catalogue);
}
} // namespace

// The handlers hold `workspace`, `fields` and `layers` by reference, so these must outlive them.
// Since the commands share one `layers`, a switch changed later also counts for windows opened
// after it.
void RegisterSkyCommands(CommandHandlers &handlers, Workspace &workspace, SkyDialogFields &fields, ChartLayers &layers,
                         std::optional<StarCatalogue> &catalogue)
{
    handlers.Add(Cmd::Sky, [&workspace, &fields, &layers] { RunSkyCommand(workspace, fields, layers); });
    handlers.Add(Cmd::SkyMap, [&workspace, &fields, &layers] { RunSkyMapCommand(workspace, fields, layers); });
    handlers.Add(Cmd::RealTimeSky, [&workspace, &layers] { RunRealTimeSkyCommand(workspace, layers); });
    handlers.AddRefreshClass(RealTimeSkyWindow::staticMetaObject);
    // Replaces the whole record, so the catalogue pointer and the language must be set after it or
    // they would be overwritten.
    layers = LoadChartLayers(workspace.State().Paths.SettingsFile);
    LoadStarMapCatalogue(workspace, catalogue);
    // Points into the caller's optional: the pointer holds only as long as `catalogue` keeps this
    // value.
    layers.Stars = catalogue ? &*catalogue : nullptr;
    layers.Language = workspace.State().Language;
    for (const ChartLayerToggle &toggle : ChartLayerToggles()) {
        // `toggle` is captured as a reference to the list's own element, so the list must live as
        // long as the handler.
        handlers.Add(toggle.Command, [&workspace, &layers, &toggle] { ToggleChartLayer(workspace, layers, toggle); });
        workspace.SetCommandChecked(toggle.Command, layers.*toggle.Shown);
    }
    // The planet table's dialog keeps entries of its own.
    handlers.Add(Cmd::PlanetTable, [&workspace, table = std::make_shared<SkyDialogFields>()] {
        // The shared pointer keeps this record alive with the handler, and copies of the handler
        // share it, so entries last from one call to the next. It starts empty, which makes the
        // first call look in the settings file.
        RunPlanetTableCommand(workspace, *table);
    });
}

// The cast gives null for any other kind of window, so ToggleChartLayer can pass every child
// window without sorting them first.
void ShowLayersIn(QWidget *window, const ChartLayers &layers)
{
    if (auto *sky = qobject_cast<SkyViewWindow *>(window))
        sky->SetLayers(layers);
}

void ToggleChartLayer(Workspace &workspace, ChartLayers &layers, const ChartLayerToggle &toggle)
{
    const QString &settingsFile = workspace.State().Paths.SettingsFile;
    // The new state is only worked out here and applied after it has been saved, so a failed write
    // leaves the record, the check mark and the charts in agreement.
    const bool shown = !(layers.*toggle.Shown);
    if (!SaveChartLayer(settingsFile, toggle, shown)) {
        ShowMessage(workspace.FrameWindow(),
                    QCoreApplication::translate("SkyCommands", "Die Einstellung kann nicht in %1 gesichert werden.")
                        .arg(settingsFile),
                    QCoreApplication::translate("SkyCommands", "Fehler"), MessageButtons::Ok, MessageIcon::Stop);
        return;
    }
    layers.*toggle.Shown = shown;
    workspace.SetCommandChecked(toggle.Command, shown);
    // Each chart keeps its own copy of the layers (see SkyChart::SetLayers), so changing the
    // shared record alone would not reach windows already open.
    for (QWidget *window : workspace.ChildWindows())
        ShowLayersIn(window, layers);
}

namespace
{
// The sky dialog for the current location, preset to today; the moment it
// gives on OK, none on cancel.
std::optional<SkyRequest> AskSkyMoment(Workspace &workspace, SkyDialogFields &fields)
{
    const Standort &place = workspace.State().CurrentStandort;
    const ClockZone clock = ClockOf(place);
    // Runs at every call, whereas the planet table presets its fields only when it has no entries
    // to go on.
    PresetSkyDialogFields(fields, clock, QDateTime::currentDateTimeUtc());
    // Read before the dialog opens, as the user may overwrite the zone there; FollowClock needs
    // the proposal as well as the final request.
    const double proposedZone = fields.ZoneField.toDouble();
    int answer = TemplateDialog::IdCancel;
    {
        // The dialog names the place in the status line until it is destroyed.
        SkyDialog dialog(workspace.FrameWindow(), workspace.StatusLine(), place.Ort, fields);
        answer = workspace.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return std::nullopt;
    SkyRequest request = SkyRequestFromFields(fields, place.Laenge, place.Breite, place.Ort);
    FollowClock(request, clock, proposedZone);
    return request;
}
} // namespace

void RunSkyCommand(Workspace &workspace, SkyDialogFields &fields, const ChartLayers &layers)
{
    const std::optional<SkyRequest> request = AskSkyMoment(workspace, fields);
    if (!request)
        return;
    auto *window = new SkyWindow(nullptr, QCoreApplication::translate("SkyCommands", "Himmel"),
                                 workspace.PrinterObject(), *request);
    // Layers and horizon are set before the window is opened, so its first painting already has
    // them.
    window->SetLayers(layers);
    window->SetHorizon(CurrentHorizon(workspace.State()));
    workspace.OpenChild(window);
}

void RunSkyMapCommand(Workspace &workspace, SkyDialogFields &fields, const ChartLayers &layers)
{
    // An open map is brought forward and keeps its state; a new one is built only when none is
    // found.
    if (SkyInputMap *map = workspace.FindChild<SkyInputMap>()) {
        workspace.Activate(map);
        return;
    }
    workspace.OpenChild(new SkyInputMap(workspace, fields, layers, QCoreApplication::translate("SkyCommands", "Karte für Himmelberechnung")));
}

void RunRealTimeSkyCommand(Workspace &workspace, const ChartLayers &layers)
{
    if (RealTimeSkyWindow *sky = workspace.FindChild<RealTimeSkyWindow>()) {
        workspace.Activate(sky);
        return;
    }
    ProgramState &state = workspace.State();
    // The window keeps a reference to CurrentStandort and not a copy, so a change of the current
    // location shows at its next Refresh. The program state must therefore outlive the window.
    auto *window = new RealTimeSkyWindow(nullptr, QCoreApplication::translate("SkyCommands", "Himmel laufend anzeigen"),
                                         workspace.PrinterObject(), state.CurrentStandort);
    window->SetLayers(layers);
    window->SetHorizon(CurrentHorizon(state));
    workspace.OpenChild(window);
}
