// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/SatelliteView.h"

#include "kosmolib.h"

#include <cmath>

namespace {

double AzimuthFromNorth(double azimuthFromSouth)
{
    const double azimuth = azimuthFromSouth + 180;
    if (azimuth >= 360)
        return azimuth - 360;
    if (azimuth < 0)
        return azimuth + 360;
    return azimuth;
}

// The meridian in -180..180; a longitude in that range stays exactly as it
// is (the remainder of a division by 360 rounded to the nearest whole).
double OrbitLongitude(double longitude)
{
    return std::remainder(longitude, 360.0);
}

}

SatelliteView SatelliteView::Compute(double latitude, double longitude, double satelliteLongitude)
{
    SatelliteView view;
    view.Longitude = OrbitLongitude(satelliteLongitude);
    SAT_SET_BREITE(latitude);
    SAT_SET_LAENGE(longitude);
    SAT_SET_SAT(view.Longitude);
    SAT_CALCULATE();
    view.AzimuthFromSouth = SAT_GET_AZ();
    view.Elevation = SAT_GET_EL();
    view.Distance = SAT_GET_HOEHE();
    view.Visible = CountsAsVisible(view.Elevation);
    view.Direction = {AzimuthFromNorth(view.AzimuthFromSouth), view.Elevation};
    return view;
}
