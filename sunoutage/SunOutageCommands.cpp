#include "sunoutage/SunOutageCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/ProgramState.h"
#include "app/Workspace.h"
#include "satellites/SatelliteFile.h"
#include "sunoutage/SunOutageDialog.h"
#include "sunoutage/SunOutageFields.h"
#include "sunoutage/SunOutageWindow.h"

#include <QDate>

void RegisterSunOutageCommands(CommandHandlers &handlers, Workspace &workspace, SunOutageFields &fields)
{
    handlers.Add(Cmd::SunOutage, [&workspace, &fields] { RunSunOutageCommand(workspace, fields); });
}

void RunSunOutageCommand(Workspace &workspace, SunOutageFields &fields)
{
    const ProgramState &state = workspace.State();
    const Standort &place = state.CurrentStandort;
    if (fields.Year.isEmpty())
        fields.Year = QString::number(QDate::currentDate().year());
    int answer = TemplateDialog::IdCancel;
    {
        // The dialog names the place in the status line until it is destroyed.
        SunOutageDialog dialog(workspace.FrameWindow(), workspace.StatusLine(), place.Ort,
                               SatelliteFile::FileName(state.Paths.DataFiles), fields);
        answer = workspace.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return;
    workspace.OpenChild(new SunOutageWindow(nullptr, workspace.PrinterObject(),
                                            OutageRequestFromFields(fields, place),
                                            SatelliteNameFromFields(fields), place.Ort));
}
