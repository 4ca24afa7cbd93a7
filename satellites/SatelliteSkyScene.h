// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/ChartProjection.h"
#include "sky/ChartRecords.h"

#include <QString>

#include <vector>

// The satellite's part of a satellite sky chart's scene: where one
// geostationary satellite stands for the chart's place (SatelliteView:
// visible more than one degree above the horizon).
class SatelliteSkyScene
{
public:
    static constexpr int NameLength = 30;

    // Orbital longitude in degrees, west positive; only stored.
    void SetOrbitLongitude(double longitude) { OrbitLongitude = longitude; }
    void SetName(const QString &name) { Name = name.left(NameLength); }

    // Reads the satellite's direction for a place (degrees west positive,
    // degrees north positive).
    void Calculate(double latitude, double longitude);
    // Adds the satellite, while visible, named as in its dialog.
    void AddMark(const ChartProjection &projection, std::vector<ChartMark> &marks) const;

    double Longitude() const { return OrbitLongitude; }
    // The direction from north through east, not reduced to 0 .. 360, and
    // the elevation; no equatorial place is computed.
    const SkyPosition &Position() const { return Where; }
    bool Visible() const { return Seen; }
    const QString &SatelliteName() const { return Name; }

private:
    double OrbitLongitude = 0.0;
    SkyPosition Where;
    bool Seen = false;
    QString Name;
};
