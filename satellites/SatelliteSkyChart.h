// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/SkyChart.h"

// A sky chart with one geostationary satellite, drawn as a yellow point
// with a small red flag to its left while it is visible (SatelliteView:
// more than one degree above the horizon).
class SatelliteSkyChart : public SkyChart
{
public:
    static constexpr int SatelliteNameLength = 30;

    // Orbital longitude in degrees, west positive; only stored.
    void SetSatelliteLongitude(double longitude) { OrbitLongitude = longitude; }
    void SetSatelliteName(const QString &name) { Name = name.left(SatelliteNameLength); }

    void Calculate() override;
    void Draw(DeviceContext &dc, int x, int y, int r) override;
    // The chart's marks and the satellite's, named as in its dialog.
    std::vector<ChartMark> Marks(QPoint centre, int radius) const override;

    double SatelliteLongitude() const { return OrbitLongitude; }
    // Degrees from north through east, not reduced to 0 .. 360.
    double SatelliteAzimuth() const { return Azimuth; }
    double SatelliteElevation() const { return Elevation; }
    bool SatelliteVisible() const { return Visible; }
    const QString &SatelliteName() const { return Name; }

private:
    double OrbitLongitude = 0.0;
    double Azimuth = 0.0;
    double Elevation = 0.0;
    bool Visible = false;
    QString Name;
};
