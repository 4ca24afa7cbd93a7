// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/PlaceHorizon.h"
#include "app/ProgramPaths.h"
#include "app/ProgramState.h"
#include "app/Workspace.h"
#include "fetch/ElementSource.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "satellites/SatelliteFile.h"
#include "satellites/SatelliteInputMap.h"
#include "satellites/SatelliteListWindow.h"
#include "satellites/SatelliteSkyRequestFlow.h"
#include "satellites/SatelliteSkyWindow.h"
#include "satellites/SatelliteUpdateDialog.h"

#include <QCoreApplication>

// Binds the satellite menu commands to functions that open windows or run dialogs through the
// shared Workspace. The handlers capture their arguments by reference, so workspace, fields,
// selection and layers must outlive them. The map and the sky command work on the same fields and
// selection, which carries the moment and the chosen satellite from one request to the next. A
// completed list update also reaches the satellite windows that are already open.
void RegisterSatelliteCommands(CommandHandlers &handlers, Workspace &workspace, SkyDialogFields &fields,
                               SatelliteSelection &selection, const ChartLayers &layers)
{
    handlers.Add(Cmd::SatelliteList, [&workspace] { RunSatelliteListCommand(workspace); });
    handlers.Add(Cmd::SatelliteMap, [&workspace, &fields, &selection, &layers] {
        RunSatelliteMapCommand(workspace, fields, selection, layers);
    });
    handlers.Add(Cmd::SatelliteSky, [&workspace, &fields, &selection, &layers] {
        RunSatelliteSkyCommand(workspace, fields, selection, layers);
    });
    handlers.Add(Cmd::SatelliteUpdate, [&workspace] { RunSatelliteUpdateCommand(workspace); });
}

namespace {

// The update command reads and writes its source under this section and key. Changing either one
// orphans an address saved earlier, and the command falls back to UpdateAddress.
const QString UpdateSection = QStringLiteral("Satelliten");
const QString UpdateKey = QStringLiteral("Bahnelemente");
// The geostationary group of a public source of element sets, in the
// three-line format (title line, line 1, line 2).
const QString UpdateAddress = QStringLiteral("https://celestrak.org/NORAD/elements/gp.php?GROUP=geo&FORMAT=tle");
constexpr int UpdateSourceLength = 256;

// After an update every open satellite window shows the new list: the
// satellite list window its lines, a satellite sky window the new
// position of its satellite.
void ComputeSatelliteWindowsAgain(Workspace &workspace, const QString &listFile)
{
    // Read once here and shared by the sky windows in the loop, while a list window is told to
    // read for itself. Child windows of other kinds fail both casts and stay untouched.
    const std::vector<SatelliteListLine> lines = SatelliteFile::Read(listFile).Lines;
    for (QWidget *window : workspace.ChildWindows()) {
        if (auto *list = qobject_cast<SatelliteListWindow *>(window))
            list->ReadListAgain();
        else if (auto *sky = qobject_cast<SatelliteSkyWindow *>(window))
            sky->TakePositionFrom(lines);
    }
}

}

void RunSatelliteListCommand(Workspace &workspace)
{
    ProgramState &state = workspace.State();
    // Location, horizon and file name are looked up on each run, so a new window starts from the
    // current state. Without a data file, FileName yields the bare name SATELLIT.DAT and the
    // window is still opened.
    workspace.OpenChild(new SatelliteListWindow(nullptr, QCoreApplication::translate("SatelliteCommands", "Liste mit Satellitenpositionen"),
                                                workspace.PrinterObject(),
                                                SatelliteFile::FileName(state.Paths.DataFiles),
                                                state.CurrentStandort, CurrentHorizon(state)));
}

void RunSatelliteMapCommand(Workspace &workspace, SkyDialogFields &fields, SatelliteSelection &selection,
                            const ChartLayers &layers)
{
    // An open map is brought forward and the arguments of this call go unused; they matter only
    // when a map is created.
    if (SatelliteInputMap *map = workspace.FindChild<SatelliteInputMap>()) {
        workspace.Activate(map);
        return;
    }
    workspace.OpenChild(
        new SatelliteInputMap(workspace, fields, selection, layers, QCoreApplication::translate("SatelliteCommands", "Karte für Satellitenberechnung")));
}

void RunSatelliteSkyCommand(Workspace &workspace, SkyDialogFields &fields, SatelliteSelection &selection,
                            const ChartLayers &layers)
{
    const Standort &current = workspace.State().CurrentStandort;
    // The values are matched by position, so their order must follow SatelliteSkyPlace: Laenge
    // comes before Breite.
    const SatelliteSkyPlace place{current.Laenge, current.Breite, current.Ort, current.Zeitzone, current.Zeitzonenregion};
    RunSatelliteSkyRequest(workspace, fields, selection, place,
                           {QCoreApplication::translate("SatelliteCommands", "Himmel"), workspace.PrinterObject(), workspace.StatusLine(), false, layers,
                            CurrentHorizon(workspace.State())});
}

void RunSatelliteUpdateCommand(Workspace &workspace)
{
    const ProgramPaths &paths = workspace.State().Paths;
    IniFile settings(paths.SettingsFile);
    const QString source = settings.ReadString(UpdateSection, UpdateKey, UpdateAddress, UpdateSourceLength);
    // Worked out once before the dialog runs, so that the dialog, the window refresh and the
    // summary all refer to the same places.
    const SatelliteListRenewal::Places places =
        SatelliteListRenewal::PlacesFor(SatelliteFile::FileName(paths.DataFiles), paths.DataFiles.User);
    SatelliteUpdateDialog dialog(workspace.FrameWindow(), source, places);
    // Any result but OK ends here, leaving the settings and the open windows as they were.
    if (workspace.ExecDialog(dialog) != TemplateDialog::IdOk)
        return;
    // Only a source that passes as an address is remembered. After an update from anything else
    // the stored entry stays, and the next dialog is offered that one again.
    if (ElementSource::IsAddress(dialog.Source().toStdString()))
        settings.WriteString(UpdateSection, UpdateKey, dialog.Source());
    // Done ahead of the message, so the windows have been given the new list by the time the
    // summary appears.
    ComputeSatelliteWindowsAgain(workspace, places.Target);
    QString summary = SatelliteListRenewal::SummaryMessage(places, dialog.Summary());
    // The blank line belongs to the store message and is added only with it, so a summary alone
    // has no empty lines at its end.
    if (!dialog.StoreMessage().isEmpty())
        summary += QStringLiteral("\n\n") + dialog.StoreMessage();
    ShowMessage(workspace.FrameWindow(), summary,
                QCoreApplication::translate("SatelliteCommands", "Satellitenliste aktualisieren"), MessageButtons::Ok, MessageIcon::Information);
}
