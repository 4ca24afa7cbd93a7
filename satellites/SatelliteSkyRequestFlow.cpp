// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteSkyRequestFlow.h"

#include "app/ProgramPaths.h"
#include "app/StatusWindow.h"
#include "app/Workspace.h"
#include "platform/TemplateDialog.h"
#include "satellites/SatelliteDialog.h"
#include "satellites/SatelliteRequest.h"
#include "satellites/SatelliteSelection.h"
#include "satellites/SatelliteSkyWindow.h"
#include "sky/PlanetSetting.h"
#include "sky/SkyDialogFields.h"

#include <QDate>

void RunSatelliteSkyRequest(Workspace &workspace, const SatelliteSkyPlace &place,
                            const SatelliteSkyOpening &opening)
{
    PresetSkyDialogFields(CurrentSkyDialogFields, QDate::currentDate(), place.Zeitzone);
    int answer = TemplateDialog::IdCancel;
    {
        // The dialog names the place in the status line until it is destroyed.
        SatelliteDialog dialog(workspace.FrameWindow(), opening.StatusLine, CurrentSkyDialogFields);
        if (opening.QuietStatusLine && opening.StatusLine)
            opening.StatusLine->SetStatusText(QString());
        answer = workspace.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return;
    const SkyRequest sky =
        SkyRequestFromFields(CurrentSkyDialogFields, place.Longitude, place.Latitude, place.PlaceName);
    const SatelliteRequest request = MakeSatelliteRequest(sky, CurrentSatelliteSelection);
    auto *window = new SatelliteSkyWindow(nullptr, opening.Title, opening.PrinterObject, request);
    window->SetPlanetsShown(LoadPlanetsShown(SettingsFile));
    workspace.OpenChild(window);
}
