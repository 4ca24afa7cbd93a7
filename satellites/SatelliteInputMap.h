// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/WorldMapWindow.h"

class Workspace;

// The satellite input map "OXSATINPUTMAPWIN": the world map on which a
// place is picked by dragging; releasing the button asks for a satellite
// and a moment and opens a satellite sky window for the picked place.
class SatelliteInputMap : public WorldMapWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2540;

    SatelliteInputMap(Workspace &workspace, const QString &title);

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Workspace &Host;
};
