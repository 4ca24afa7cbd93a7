// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteInputMap.h"

#include "app/Workspace.h"
#include "satellites/SatelliteSkyRequestFlow.h"

#include <QIcon>
#include <QMouseEvent>

// Turns a finished drag on the world map into a satellite sky request: the base window supplies
// the picked place and the release handler passes it on. The workspace, fields, selection and
// layers are held as references, not copies, so each must outlive the window.
SatelliteInputMap::SatelliteInputMap(Workspace &workspace, SkyDialogFields &fields, SatelliteSelection &selection,
                                     const ChartLayers &layers, const QString &title)
    : WorldMapWindow(nullptr, title, workspace.PrinterObject(), workspace.StatusLine(), workspace.State()),
      Host(workspace), Fields(fields), Selection(selection), Layers(layers)
{
    setObjectName(QStringLiteral("OXSATINPUTMAPWIN"));
    setWindowIcon(QIcon(QStringLiteral(":/locations/WORLDMAPICON.xpm")));
    HelpContext = HelpContextNumber;
}

void SatelliteInputMap::mouseReleaseEvent(QMouseEvent *event)
{
    // A release of another button, or one without a drag, goes straight to the base class and asks
    // for nothing.
    if (event->button() == Qt::LeftButton && Dragging()) {
        const SatelliteSkyPlace place{PickedLongitude(), PickedLatitude(), QString(), SuggestedZeitzone()};
        RunSatelliteSkyRequest(Host, Fields, Selection, place,
                               {tr("Satelittenposition"), PrinterObject, StatusLine, true, Layers});
    }
    WorldMapWindow::mouseReleaseEvent(event);
}
