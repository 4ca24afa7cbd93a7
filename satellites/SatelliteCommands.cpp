#include "satellites/SatelliteCommands.h"

#include "app/CommandHandlers.h"
#include "app/Commands.h"
#include "app/ProgramPaths.h"
#include "app/Standort.h"
#include "app/Workspace.h"
#include "fetch/ElementSource.h"
#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "satellites/SatelliteInputMap.h"
#include "satellites/SatelliteListWindow.h"
#include "satellites/SatelliteSkyRequestFlow.h"
#include "satellites/SatelliteUpdateDialog.h"

void RegisterSatelliteCommands(CommandHandlers &handlers, Workspace &workspace)
{
    handlers.Add(Cmd::SatelliteList, [&workspace] { RunSatelliteListCommand(workspace); });
    handlers.Add(Cmd::SatelliteMap, [&workspace] { RunSatelliteMapCommand(workspace); });
    handlers.Add(Cmd::SatelliteSky, [&workspace] { RunSatelliteSkyCommand(workspace); });
    handlers.Add(Cmd::SatelliteUpdate, [&workspace] { RunSatelliteUpdateCommand(workspace); });
}

namespace {

const QString UpdateSection = QStringLiteral("Satelliten");
const QString UpdateKey = QStringLiteral("Bahnelemente");
// The geostationary group of a public source of element sets, in the
// three-line format (title line, line 1, line 2).
const QString UpdateAddress = QStringLiteral("https://celestrak.org/NORAD/elements/gp.php?GROUP=geo&FORMAT=tle");
constexpr int UpdateSourceLength = 256;

}

void RunSatelliteListCommand(Workspace &workspace)
{
    workspace.OpenChild(new SatelliteListWindow(nullptr, QStringLiteral("Liste mit Satellitenpositionen"),
                                                workspace.PrinterObject()));
}

void RunSatelliteMapCommand(Workspace &workspace)
{
    if (SatelliteInputMap *map = workspace.FindChild<SatelliteInputMap>()) {
        workspace.Activate(map);
        return;
    }
    workspace.OpenChild(new SatelliteInputMap(workspace, QStringLiteral("Karte für Satellitenberechnung")));
}

void RunSatelliteSkyCommand(Workspace &workspace)
{
    const SatelliteSkyPlace place{CurrentStandort.Laenge, CurrentStandort.Breite, CurrentStandort.Ort,
                                  CurrentStandort.Zeitzone};
    RunSatelliteSkyRequest(workspace, place,
                           {QStringLiteral("Himmel"), workspace.PrinterObject(), workspace.StatusLine(), false});
}

void RunSatelliteUpdateCommand(Workspace &workspace)
{
    const QString source = ReadProfileString(SettingsFile, UpdateSection, UpdateKey, UpdateAddress, UpdateSourceLength);
    const SatelliteListRenewal::Places places =
        SatelliteListRenewal::PlacesFor(FindDataFile(QStringLiteral("SATELLIT.DAT")), DataFiles.User);
    SatelliteUpdateDialog dialog(workspace.FrameWindow(), source, places);
    if (workspace.ExecDialog(dialog) != TemplateDialog::IdOk)
        return;
    if (ElementSource::IsAddress(dialog.Source().toStdString()))
        WriteProfileString(SettingsFile, UpdateSection, UpdateKey, dialog.Source());
    ShowMessage(workspace.FrameWindow(), SatelliteListRenewal::SummaryMessage(places, dialog.Summary()),
                QStringLiteral("Satellitenliste aktualisieren"), MessageButtons::Ok, MessageIcon::Information);
}
