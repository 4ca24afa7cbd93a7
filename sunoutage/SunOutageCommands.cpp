/*
 * Ties the sun-outage command to a handler that runs the dialog and, on OK, opens a child window
 * for the search the user described. The dialog works directly on the shared fields record, so
 * each run starts from the texts the last one left there.
 */
#include "sunoutage/SunOutageCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/Standort.h"
#include "app/Workspace.h"
#include "satellites/SatelliteSelection.h"
#include "sunoutage/SunOutageDialog.h"
#include "sunoutage/SunOutageFields.h"
#include "sunoutage/SunOutageWindow.h"

#include <QDate>

void RegisterSunOutageCommands(CommandHandlers &handlers, Workspace &workspace)
{
    // The handler holds a reference, so the workspace must outlive it.
    handlers.Add(Cmd::SunOutage, [&workspace] { RunSunOutageCommand(workspace); });
}

void RunSunOutageCommand(Workspace &workspace)
{
    SunOutageFields &fields = CurrentSunOutageFields;
    // Only an empty year is filled in; one already there, say 2024, stays.
    if (fields.Year.isEmpty())
        fields.Year = QString::number(QDate::currentDate().year());
    // Declared outside the block because it is read after the dialog is gone.
    int answer = TemplateDialog::IdCancel;
    {
        // The dialog names the place in the status line until it is destroyed.
        SunOutageDialog dialog(workspace.FrameWindow(), workspace.StatusLine(), fields, CurrentSatelliteSelection);
        answer = workspace.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return;
    // The satellite dialog offers the same satellite next time.
    CurrentSatelliteSelection.Choose(fields.SatelliteLine);
    workspace.OpenChild(new SunOutageWindow(nullptr, workspace.PrinterObject(),
                                            OutageRequestFromFields(fields, CurrentStandort),
                                            SatelliteNameFromFields(fields), CurrentStandort.Ort));
}
