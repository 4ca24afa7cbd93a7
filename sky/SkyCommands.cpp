#include "sky/SkyCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/ProgramState.h"
#include "app/Workspace.h"
#include "sky/RealTimeSkyWindow.h"
#include "sky/SkyDialog.h"
#include "sky/SkyDialogFields.h"
#include "sky/SkyInputMap.h"
#include "sky/SkyWindow.h"

#include <QDate>

void RegisterSkyCommands(CommandHandlers &handlers, Workspace &workspace, SkyDialogFields &fields)
{
    handlers.Add(Cmd::Sky, [&workspace, &fields] { RunSkyCommand(workspace, fields); });
    handlers.Add(Cmd::SkyMap, [&workspace, &fields] { RunSkyMapCommand(workspace, fields); });
    handlers.Add(Cmd::RealTimeSky, [&workspace] { RunRealTimeSkyCommand(workspace); });
    handlers.AddRefreshClass(RealTimeSkyWindow::staticMetaObject);
}

void RunSkyCommand(Workspace &workspace, SkyDialogFields &fields)
{
    const Standort &place = workspace.State().CurrentStandort;
    PresetSkyDialogFields(fields, QDate::currentDate(), place.Zeitzone);
    int answer = TemplateDialog::IdCancel;
    {
        // The dialog names the place in the status line until it is destroyed.
        SkyDialog dialog(workspace.FrameWindow(), workspace.StatusLine(), place.Ort, fields);
        answer = workspace.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return;
    const SkyRequest request = SkyRequestFromFields(fields, place.Laenge, place.Breite, place.Ort);
    workspace.OpenChild(new SkyWindow(nullptr, QStringLiteral("Himmel"), workspace.PrinterObject(), request));
}

void RunSkyMapCommand(Workspace &workspace, SkyDialogFields &fields)
{
    if (SkyInputMap *map = workspace.FindChild<SkyInputMap>()) {
        workspace.Activate(map);
        return;
    }
    workspace.OpenChild(new SkyInputMap(workspace, fields, QStringLiteral("Karte für Himmelberechnung")));
}

void RunRealTimeSkyCommand(Workspace &workspace)
{
    if (RealTimeSkyWindow *sky = workspace.FindChild<RealTimeSkyWindow>()) {
        workspace.Activate(sky);
        return;
    }
    workspace.OpenChild(new RealTimeSkyWindow(nullptr, QStringLiteral("Himmel laufend anzeigen"),
                                              workspace.PrinterObject(), workspace.State().CurrentStandort));
}
