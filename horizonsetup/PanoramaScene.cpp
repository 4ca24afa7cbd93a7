// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizonsetup/PanoramaScene.h"

#include "dish/SatelliteView.h"
#include "horizon/BodyPath.h"

namespace {

std::vector<PanoramaPoint> DayPath(HorizonBody body, const HorizonPlace &place, const HorizonDate &date)
{
    const BodyPath path(body, place, date);
    std::vector<PanoramaPoint> points;
    const int samples = int(24 * 60 / PanoramaScene::SampleMinutes);
    for (int i = 0; i <= samples; ++i) {
        const BodyPath::Direction direction = path.At(i * PanoramaScene::SampleMinutes / 60.0);
        points.push_back({direction.Azimuth, direction.Elevation});
    }
    return points;
}

}

PanoramaScene PanoramaSceneOf(const HorizonPlace &place, const HorizonDate &date, const HorizonProfile &profile,
                              double satelliteLongitude)
{
    PanoramaScene scene;
    scene.Profile = profile;
    scene.SunPath = DayPath(HorizonBody::Sun, place, date);
    scene.MoonPath = DayPath(HorizonBody::Moon, place, date);
    // The orbit within 81 degrees of the place's meridian reaches above
    // the earth's limb; the arc runs from east to west.
    for (double offset = -81; offset <= 81; offset += 0.5) {
        const SatelliteView view = SatelliteView::Compute(place.Latitude, place.Longitude, place.Longitude + offset);
        if (view.Elevation >= 0)
            scene.GeostationaryArc.push_back({view.Direction.Azimuth, view.Elevation});
    }
    const SatelliteView chosen = SatelliteView::Compute(place.Latitude, place.Longitude, satelliteLongitude);
    if (chosen.Visible)
        scene.Satellite = PanoramaPoint{chosen.Direction.Azimuth, chosen.Elevation};
    return scene;
}
