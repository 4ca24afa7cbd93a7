// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/HorizonProfile.h"
#include "sky/ChartLayers.h"

#include <QString>

class Printer;
class StatusWindow;
class Workspace;
struct SatelliteSelection;
struct SkyDialogFields;

// The place a satellite sky window is asked for: the current location
// from the menu, a picked point (with an empty name) from the map.
struct SatelliteSkyPlace
{
    double Longitude = 0.0; // degrees, west positive
    double Latitude = 0.0;  // degrees, north positive
    QString PlaceName;
    double Zeitzone = 0.0;  // the zone the dialog proposes, hours east positive
    // The place's time-zone region, whose clock then gives the dialog's
    // "now" and the offset at the chart's moment; empty for none.
    QString Zeitzonenregion{};
};

// How the window is opened: its title ("Himmel" from the menu,
// "Satelittenposition" from the map), the printer it prints on, the
// status line of the dialog, which the map's dialog leaves empty, and the
// layers its chart draws.
struct SatelliteSkyOpening
{
    QString Title;
    Printer *PrinterObject = nullptr;
    StatusWindow *StatusLine = nullptr;
    bool QuietStatusLine = false;
    ChartLayers Layers;
    // The place's horizon profile; flat for a place picked on a map.
    HorizonProfile Horizon = {};
};

// Presets the moment texts `fields` for today and the place's zone, runs
// the satellite dialog (which keeps its choice in `selection`) and on OK
// opens in `workspace` a satellite sky window for the place, the moment of
// the texts and the satellite chosen.
void RunSatelliteSkyRequest(Workspace &workspace, SkyDialogFields &fields, SatelliteSelection &selection,
                            const SatelliteSkyPlace &place, const SatelliteSkyOpening &opening);
