// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteSkyRequestFlow.h"

#include "app/ProgramPaths.h"
#include "app/ProgramState.h"
#include "app/StatusWindow.h"
#include "app/Workspace.h"
#include "platform/TemplateDialog.h"
#include "satellites/SatelliteDialog.h"
#include "satellites/SatelliteFile.h"
#include "satellites/SatelliteRequest.h"
#include "satellites/SatelliteSelection.h"
#include "satellites/SatelliteSkyWindow.h"
#include "sky/SkyDialogFields.h"

#include <QDate>
#include <QDateTime>

// Takes one satellite sky request from preset fields to an open window. `fields` carries the data:
// it is preset from the region's clock, or from the fixed zone without a region, shown in the
// dialog, and read back into the sky request once the dialog ends with OK. `selection` adds the
// satellite.
void RunSatelliteSkyRequest(Workspace &workspace, SkyDialogFields &fields, SatelliteSelection &selection,
                            const SatelliteSkyPlace &place, const SatelliteSkyOpening &opening)
{
    const std::optional<ClockZone> region = ClockZone::Region(place.Zeitzonenregion);
    if (region)
        PresetSkyDialogFields(fields, *region, QDateTime::currentDateTimeUtc());
    else
        PresetSkyDialogFields(fields, QDate::currentDate(), place.Zeitzone);
    // Read before the dialog runs, because afterwards the field holds whatever was entered there.
    const double proposedZone = fields.ZoneField.toDouble();
    const ProgramState &state = workspace.State();
    int answer = TemplateDialog::IdCancel;
    {
        // The dialog names the current location in the status line until it
        // is destroyed.
        SatelliteDialog dialog(workspace.FrameWindow(), opening.StatusLine, state.CurrentStandort.Ort,
                               SatelliteFile::FileName(state.Paths.DataFiles), fields, selection);
        // Must follow the dialog's construction: cleared earlier, the line would be filled again
        // with the location.
        if (opening.QuietStatusLine && opening.StatusLine)
            opening.StatusLine->SetStatusText(QString());
        answer = workspace.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return;
    SkyRequest sky = SkyRequestFromFields(fields, place.Longitude, place.Latitude, place.PlaceName);
    if (region)
        FollowClock(sky, *region, proposedZone);
    const SatelliteRequest request = MakeSatelliteRequest(sky, selection);
    // Layers and horizon are set before OpenChild, so the window already has them when the
    // workspace takes it.
    auto *window = new SatelliteSkyWindow(nullptr, opening.Title, opening.PrinterObject, request);
    window->SetLayers(opening.Layers);
    window->SetHorizon(opening.Horizon);
    workspace.OpenChild(window);
}
