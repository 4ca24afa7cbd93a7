// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WorldMapWindow.h"

class Workspace;
struct ChartLayers;
struct SkyDialogFields;

// The map "OXHIMMELINPUTMAPWIN" ("Karte für Himmelberechnung"): a world
// map on which a drag picks the place of a sky window. When the button is
// released it asks for the moment through "CALCHIMMEL" and opens the sky
// over the picked place; the dialog keeps its texts in `fields`, which
// lives longer than the map, and the window draws `layers`.
class SkyInputMap : public WorldMapWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2520;

    SkyInputMap(Workspace &workspace, SkyDialogFields &fields, const ChartLayers &layers, const QString &title);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void OpenSkyOfThePick();

    Workspace &Host;
    SkyDialogFields &Fields;
    const ChartLayers &Layers;
};
