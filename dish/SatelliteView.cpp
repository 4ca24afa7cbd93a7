// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/SatelliteView.h"

#include "kosmolib.h"

namespace {

constexpr double VisibleAbove = 1.0;

double AzimuthFromNorth(double azimuthFromSouth)
{
    const double azimuth = azimuthFromSouth + 180;
    if (azimuth >= 360)
        return azimuth - 360;
    if (azimuth < 0)
        return azimuth + 360;
    return azimuth;
}

}

SatelliteView SatelliteView::Compute(double latitude, double longitude, double satelliteLongitude)
{
    SAT_SET_BREITE(latitude);
    SAT_SET_LAENGE(longitude);
    SAT_SET_SAT(satelliteLongitude);
    SAT_CALCULATE();
    SatelliteView view;
    view.Longitude = satelliteLongitude;
    view.AzimuthFromSouth = SAT_GET_AZ();
    view.Elevation = SAT_GET_EL();
    view.Distance = SAT_GET_HOEHE();
    view.Visible = view.Elevation > VisibleAbove;
    const bool eastOnEquator = latitude == 0 && satelliteLongitude < longitude;
    view.Direction = {AzimuthFromNorth(eastOnEquator ? -90 : view.AzimuthFromSouth), view.Elevation};
    return view;
}
