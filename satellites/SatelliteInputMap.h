// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WorldMapWindow.h"

class Workspace;
struct ChartLayers;
struct SatelliteSelection;
struct SkyDialogFields;

// The satellite input map "OXSATINPUTMAPWIN": the world map on which a
// place is picked by dragging; releasing the button asks for a satellite
// and a moment (kept in `fields` and `selection`, which live longer than
// the map) and opens a satellite sky window for the picked place.
class SatelliteInputMap : public WorldMapWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2540;

    SatelliteInputMap(Workspace &workspace, SkyDialogFields &fields, SatelliteSelection &selection,
                      const ChartLayers &layers, const QString &title);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Workspace &Host;
    SkyDialogFields &Fields;
    SatelliteSelection &Selection;
    const ChartLayers &Layers;
};
