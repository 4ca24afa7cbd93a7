// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "satellites/SatelliteSkyScene.h"
#include "sky/SkyChart.h"

// A sky chart with one geostationary satellite (its scene part,
// SatelliteSkyScene), drawn over the sky as a yellow point with a small
// red flag to its left while it is visible.
class SatelliteSkyChart : public SkyChart
{
public:
    // Orbital longitude in degrees, west positive; only stored.
    void SetSatelliteLongitude(double longitude) { Satellite.SetOrbitLongitude(longitude); }
    // Keeps at most 30 characters.
    void SetSatelliteName(const QString &name) { Satellite.SetName(name); }

    void Calculate() override;
    void Draw(DeviceContext &dc, int x, int y, int r) override;
    // The chart's marks and the satellite's.
    std::vector<ChartMark> Marks(const ChartProjection &projection, const ChartLayers &layers) const override;
    using SkyChart::Marks;

    double SatelliteLongitude() const { return Satellite.Longitude(); }
    // Degrees from north through east, not reduced to 0 .. 360.
    double SatelliteAzimuth() const { return Satellite.Position().Azimuth; }
    double SatelliteElevation() const { return Satellite.Position().Elevation; }
    bool SatelliteVisible() const { return Satellite.Visible(); }
    const QString &SatelliteName() const { return Satellite.SatelliteName(); }

private:
    SatelliteSkyScene Satellite;
};
