// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/InstallerCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/ProgramPaths.h"
#include "app/ProgramState.h"
#include "app/Standort.h"
#include "app/Workspace.h"
#include "dish/MotorReport.h"
#include "dish/MultifeedReport.h"
#include "dishsetup/InstallerFields.h"
#include "dishsetup/MotorDialog.h"
#include "dishsetup/MotorWindow.h"
#include "dishsetup/MultifeedDialog.h"
#include "dishsetup/MultifeedWindow.h"
#include "platform/MessageBox.h"
#include "satellites/SatelliteFile.h"
#include "satellites/SatelliteSelection.h"

#include <QCoreApplication>

// Ties two menu commands to their dialogs and result windows. A handler looks up the current place
// and the satellite file when it is called, not when it is registered, and passes them to its Run
// function. That function shows the dialog, stops unless the answer is OK, builds a report and
// opens a child window for it. The handlers hold workspace, fields and selection by reference, so
// these must outlive them.
void RegisterInstallerCommands(CommandHandlers &handlers, Workspace &workspace, MotorFields &motorFields,
                               MultifeedFields &multifeedFields, SatelliteSelection &selection)
{
    handlers.Add(Cmd::MotorMount, [&workspace, &motorFields] {
        const ProgramState &state = workspace.State();
        RunMotorCommand(workspace, motorFields, state.CurrentStandort, SatelliteFile::FileName(state.Paths.DataFiles));
    });
    handlers.Add(Cmd::Multifeed, [&workspace, &multifeedFields, &selection] {
        const ProgramState &state = workspace.State();
        RunMultifeedCommand(workspace, multifeedFields, selection, state.CurrentStandort,
                            SatelliteFile::FileName(state.Paths.DataFiles));
    });
}

void RunMotorCommand(Workspace &workspace, MotorFields &fields, const Standort &place, const QString &satelliteFile)
{
    // Declared outside the inner block, which destroys the dialog before the list is read and the
    // window opened.
    int answer = TemplateDialog::IdCancel;
    {
        MotorDialog dialog(workspace.FrameWindow(), workspace.StatusLine(), fields, place.Ort);
        answer = workspace.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return;
    // The list is read only after OK, so a cancelled dialog brings no message about the file.
    const SatelliteFile::Contents list = SatelliteFile::Read(satelliteFile);
    if (list.State != SatelliteFile::Status::Read) {
        ShowMessage(workspace.FrameWindow(),
                    QCoreApplication::translate("InstallerCommands", "Fehler beim Lesen der Satellitendaten\n%1")
                        .arg(satelliteFile),
                    QCoreApplication::translate("InstallerCommands", "Motoranlage"), MessageButtons::Ok,
                    MessageIcon::Exclamation);
        return;
    }
    const MotorReport report(place.Breite, place.Laenge, ListedSatellites(list.Lines), MotorLimitFromFields(fields),
                             place.Ort.toStdString(), workspace.State().Language);
    // The window is created without a parent and handed to OpenChild; no pointer to it is kept
    // here.
    workspace.OpenChild(new MotorWindow(nullptr, workspace.PrinterObject(), report));
}

void RunMultifeedCommand(Workspace &workspace, MultifeedFields &fields, SatelliteSelection &selection,
                         const Standort &place, const QString &satelliteFile)
{
    int answer = TemplateDialog::IdCancel;
    {
        MultifeedDialog dialog(workspace.FrameWindow(), workspace.StatusLine(), fields, place.Ort, satelliteFile,
                               selection);
        answer = workspace.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return;
    // Reached only after OK, so a cancel leaves the program's selection as it was. The dialog,
    // which was given the same selection, is already gone.
    selection.Choose(fields.MainLine);
    // The satellite file is not read again here: the lines chosen in the dialog are stored in the
    // fields and carry the satellites into the setup.
    const MultifeedReport report(MultifeedSetupFromFields(fields, place), place.Ort.toStdString(),
                                 workspace.State().Language);
    workspace.OpenChild(new MultifeedWindow(nullptr, workspace.PrinterObject(), report));
}
