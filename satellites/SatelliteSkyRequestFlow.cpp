#include "satellites/SatelliteSkyRequestFlow.h"

#include "app/StatusWindow.h"
#include "platform/TemplateDialog.h"
#include "satellites/SatelliteDialog.h"
#include "satellites/SatelliteRequest.h"
#include "satellites/SatelliteSelection.h"
#include "satellites/SatelliteSkyWindow.h"
#include "sky/SkyDialogFields.h"

#include <QDate>

bool RunSatelliteSkyRequest(const SatelliteSkyHost &host, const SatelliteSkyPlace &place,
                            const SatelliteSkyOpening &opening)
{
    PresetSkyDialogFields(CurrentSkyDialogFields, QDate::currentDate(), place.Zeitzone);
    int answer = TemplateDialog::IdCancel;
    {
        // The dialog names the place in the status line until it is destroyed.
        SatelliteDialog dialog(host.MainWindow, opening.StatusLine, CurrentSkyDialogFields);
        if (opening.QuietStatusLine && opening.StatusLine)
            opening.StatusLine->SetStatusText(QString());
        answer = host.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return false;
    const SkyRequest sky =
        SkyRequestFromFields(CurrentSkyDialogFields, place.Longitude, place.Latitude, place.PlaceName);
    const SatelliteRequest request = MakeSatelliteRequest(sky, CurrentSatelliteSelection);
    host.OpenChild(new SatelliteSkyWindow(nullptr, opening.Title, opening.PrinterObject, request));
    return true;
}
