// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizonsetup/HorizonCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/PlaceHorizon.h"
#include "app/ProgramState.h"
#include "app/Workspace.h"
#include "horizonsetup/HorizonDialog.h"
#include "horizonsetup/HorizonPanoramaWindow.h"
#include "satellites/SatelliteSelection.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDate>

// Connects the two horizon commands to the workspace and carries them out. The dialog command
// reads the current place's file, lets HorizonDialog edit a profile, writes the file and only then
// changes the horizon in the program state. The panorama command takes the horizon from that
// state, computes the scene for today and opens a window with it.
void RegisterHorizonCommands(CommandHandlers &handlers, Workspace &workspace, const SatelliteSelection &selection)
{
    // The handlers keep references, so the workspace and the selection must outlive them.
    handlers.Add(Cmd::HorizonDialog, [&workspace] { RunHorizonCommand(workspace); });
    handlers.Add(Cmd::HorizonPanorama, [&workspace, &selection] { RunHorizonPanoramaCommand(workspace, selection); });
}

namespace {

PanoramaTexts TextsFor(const Standort &place, const QDate &date, const SatelliteSelection &selection,
                       InterfaceLanguage language)
{
    PanoramaTexts texts;
    texts.Title = QCoreApplication::translate("HorizonCommands", "Horizont-Panorama für %1 am %2")
                      .arg(place.Ort, date.toString(QStringLiteral("dd.MM.yyyy")));
    texts.Sun = QCoreApplication::translate("HorizonCommands", "Sonne");
    texts.Moon = QCoreApplication::translate("HorizonCommands", "Mond");
    texts.Arc = QCoreApplication::translate("HorizonCommands", "Geostationäre Satelliten");
    texts.SatelliteName = selection.SatelliteName;
    texts.Language = language;
    // Indexed by quarter turns from north, 0 to 4. North stands at both ends because the panorama
    // shows azimuth 0 and 360 as separate edges.
    texts.Directions[0] = texts.Directions[4] = QCoreApplication::translate("HorizonCommands", "N");
    texts.Directions[1] = QCoreApplication::translate("HorizonCommands", "O");
    texts.Directions[2] = QCoreApplication::translate("HorizonCommands", "S");
    texts.Directions[3] = QCoreApplication::translate("HorizonCommands", "W");
    return texts;
}

}

void RunHorizonPanoramaCommand(Workspace &workspace, const SatelliteSelection &selection)
{
    ProgramState &state = workspace.State();
    const Standort &place = state.CurrentStandort;
    // Read once and used for both the scene and the title, so the two cannot name different days
    // around midnight.
    const QDate today = QDate::currentDate();
    const PanoramaScene scene =
        PanoramaSceneOf({place.Breite, place.Laenge, place.Zeitzone}, {today.day(), today.month(), today.year()},
                        CurrentHorizon(state), selection.SatelliteLongitude);
    // The window copies the scene and the texts. It therefore goes on showing the place, day and
    // horizon it was opened with, whatever changes in the state later.
    workspace.OpenChild(new HorizonPanoramaWindow(nullptr, workspace.PrinterObject(), scene, TextsFor(place, today, selection, state.Language)));
}

void RunHorizonCommand(Workspace &workspace)
{
    ProgramState &state = workspace.State();
    const QString path = HorizonFileOf(state.Paths.DataFiles, state.CurrentStandort.Ort);
    const HorizonFileRead read = ReadHorizonFile(path);
    const QString caption = QCoreApplication::translate("HorizonCommands", "Horizont");
    // A file that cannot be read is named, and kept until the user saves another.
    if (!read.Profile)
        ShowMessage(workspace.FrameWindow(), read.Message, caption, MessageButtons::Ok, MessageIcon::Exclamation);
    // After a failed read the dialog starts from a default profile. The file itself is not touched
    // until the write below, so cancelling leaves it as it was.
    HorizonProfile profile = read.Profile.value_or(HorizonProfile());
    HorizonDialog dialog(workspace.FrameWindow(), state.CurrentStandort.Ort, profile, state.SaveDialogFolder);
    // The dialog holds a reference to `profile` and has filled it by the time it returns IdOk.
    if (workspace.ExecDialog(dialog) != TemplateDialog::IdOk)
        return;
    QString reason;
    // A failed write ends the command before the state is changed, so the horizon in use does not
    // get ahead of the one on disk. The edits made in the dialog are gone then.
    if (!WriteHorizonFile(path, profile, &reason)) {
        ShowMessage(workspace.FrameWindow(),
                    QCoreApplication::translate("HorizonCommands", "Der Horizont kann nicht in %1 gesichert werden: %2").arg(path, reason),
                    caption, MessageButtons::Ok, MessageIcon::Exclamation);
        return;
    }
    SetCurrentHorizon(state, profile);
}
