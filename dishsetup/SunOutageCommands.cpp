// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/SunOutageCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/PlaceHorizon.h"
#include "app/ProgramPaths.h"
#include "app/ProgramState.h"
#include "app/Workspace.h"
#include "dish/WorldMagneticModel.h"
#include "platform/InterfaceTexts.h"
#include "platform/MessageBox.h"
#include "satellites/SatelliteFile.h"
#include "satellites/SatelliteSelection.h"
#include "dishsetup/DishFieldsSettings.h"
#include "dishsetup/DishPointingDialog.h"
#include "dishsetup/DishPointingFields.h"
#include "dishsetup/DishPointingWindow.h"
#include "elementstore/ElementStore.h"
#include "dishsetup/SunOutageDialog.h"
#include "dishsetup/SunOutageFields.h"
#include "dishsetup/SunOutageWindow.h"

#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

// Connects the two menu commands to their dialogs and result windows. Both commands take the same
// path: fill the texts from the settings file on first use, run the dialog, stop unless it ends
// with OK, then pass on the satellite, save the texts and open a new window. SatelliteSelection is
// the state they share, so a satellite accepted in one dialog is proposed in the other. The
// handlers capture references, so the workspace, both field records and the selection must live as
// long as the handlers can run.
void RegisterSunOutageCommands(CommandHandlers &handlers, Workspace &workspace, SunOutageFields &fields,
                               DishPointingFields &pointingFields, SatelliteSelection &selection)
{
    handlers.Add(Cmd::SunOutage, [&workspace, &fields, &selection] { RunSunOutageCommand(workspace, fields, selection); });
    handlers.Add(Cmd::DishPointing, [&workspace, &pointingFields, &selection] {
        ProgramState &state = workspace.State();
        // Looked up at each call, like the date and the other files below, so the command works
        // with the paths and the place valid at that moment.
        const QString model =
            FindDataFile(state.Paths.DataFiles, QString::fromUtf8(WorldMagneticModel::FileName));
        // The context refers to the current place instead of copying it, so it is meant for this
        // one call and must not be kept. The model is passed on as a folder, which stays empty if
        // its file is not found.
        const DishPointingContext context{state.CurrentStandort,
                                          QDate::currentDate(),
                                          model.isEmpty() ? QString() : QFileInfo(model).absolutePath(),
                                          SatelliteFile::FileName(state.Paths.DataFiles),
                                          FindDataFile(state.Paths.DataFiles, QString::fromUtf8(ElementStore::FileName))};
        RunDishPointingCommand(workspace, pointingFields, selection, context, CurrentHorizon(workspace.State()));
    });
}

void RunSunOutageCommand(Workspace &workspace, SunOutageFields &fields, SatelliteSelection &selection)
{
    ProgramState &state = workspace.State();
    const Standort &place = state.CurrentStandort;
    // The first time in a run, the entries of the last run.
    if (fields.Year.isEmpty()) {
        // Year also marks whether the texts were filled before: it starts empty, while diameter
        // and frequency have defaults. The current year is set first, so the loading starts from a
        // complete set of texts.
        fields.Year = QString::number(QDate::currentDate().year());
        LoadSunOutageFields(state.Paths.SettingsFile, fields);
    }
    // Declared outside the block because the answer is still needed once the dialog is gone.
    int answer = TemplateDialog::IdCancel;
    {
        // The dialog names the place in the status line until it is destroyed.
        SunOutageDialog dialog(workspace.FrameWindow(), workspace.StatusLine(), place.Ort,
                               SatelliteFile::FileName(state.Paths.DataFiles), fields, selection);
        answer = workspace.ExecDialog(dialog);
    }
    // Leaving here keeps the shared selection and the settings file as they were.
    if (answer != TemplateDialog::IdOk)
        return;
    // The satellite dialog offers the same satellite next time; entries
    // that cannot be kept cost only retyping them in the next run.
    selection.Choose(fields.SatelliteLine);
    SaveSunOutageFields(state.Paths.SettingsFile, fields);
    // The dialog's checks have passed by now, which OutageRequestFromFields requires of its
    // fields.
    workspace.OpenChild(new SunOutageWindow(nullptr, workspace.PrinterObject(),
                                            OutageRequestFromFields(fields, place),
                                            SatelliteNameFromFields(fields), place.Ort, CurrentHorizon(state)));
}

// Takes the place, date and files from `context` and not from the workspace, so the caller decides
// what the pointing is computed for. The settings file, the windows and the language still come
// from the workspace.
void RunDishPointingCommand(Workspace &workspace, DishPointingFields &fields, SatelliteSelection &selection,
                            const DishPointingContext &context, const HorizonProfile &horizon)
{
    const QString &settingsFile = workspace.State().Paths.SettingsFile;
    // The first time in a run, the entries of the last run.
    if (fields.SatelliteLine.isEmpty())
        LoadDishPointingFields(settingsFile, fields);
    int answer = TemplateDialog::IdCancel;
    {
        // The block ends the dialog, and with it its note in the status line, before a message or
        // the result window appears.
        DishPointingDialog dialog(workspace.FrameWindow(), workspace.StatusLine(), fields, context.Place.Ort,
                                  context.SatelliteFile, selection);
        answer = workspace.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return;
    // The other satellite dialogs offer the same satellite next time.
    selection.Choose(fields.SatelliteLine);
    // Saved before the model is read, so the entries are kept even if the compass direction cannot
    // be computed.
    SaveDishPointingFields(settingsFile, fields);
    const WorldMagneticModel model(context.ModelFolder.toStdString(), ShownLanguage());
    // A model that cannot be read is no reason to stop: after the message the window opens all the
    // same, with the model passed on in that state.
    if (!model.Read())
        ShowMessage(workspace.FrameWindow(),
                    QString::fromStdString(model.Error())
                        + QCoreApplication::translate("SunOutageCommands", "\nDie Kompassrichtung kann nicht berechnet werden."),
                    QCoreApplication::translate("SunOutageCommands", "Antennenausrichtung"), MessageButtons::Ok, MessageIcon::Exclamation);
    DishPointingRequest request = PointingRequestFromFields(fields, context.Place, context.Today);
    // The element store is searched by the satellite's name, taken out of the list line, and not
    // by the whole line.
    request.Elements =
        ElementStore::Find(context.ElementFile.toStdString(), SatelliteNameOfLine(fields.SatelliteLine).toStdString());
    request.Horizon = horizon;
    // The horizon goes to the window twice, inside the request and as an argument of its own, so
    // both must be the same profile.
    workspace.OpenChild(new DishPointingWindow(nullptr, workspace.PrinterObject(), request, model,
                                               SatelliteNameOfLine(fields.SatelliteLine), context.Place.Ort,
                                               workspace.State().Language, horizon));
}
