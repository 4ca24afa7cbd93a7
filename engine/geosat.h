// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: LGPL-2.1-or-later
// Where a geostationary satellite stands in an observer's sky: a point fixed
// above the equator at 42226 km from the centre of a spherical earth of
// radius 6371 km. Time does not enter.
#pragma once

namespace kosmo {

class GeoSatellite {
public:
    void SetSatellite(double degreesWest) { satelliteLongitude = degreesWest; }
    void SetLongitude(double degreesWest) { longitude = degreesWest; }
    void SetLatitude(double degreesNorth) { latitude = degreesNorth; }
    void Calculate();

    double Elevation() const { return elevation; }
    // Degrees from south, positive toward west.
    double AzimuthFromSouth() const { return azimuthFromSouth; }
    double Distance() const { return distance; }

private:
    double elevation = 0;
    double azimuthFromSouth = 0;
    double upComponent = 0;
    double westComponent = 0;
    double southComponent = 0;
    double satelliteLongitude = 0;
    double distance = 0;
    double latitude = 0;
    double longitude = 0;
};

}
