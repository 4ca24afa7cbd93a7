// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizonsetup/PanoramaScene.h"

#include "dish/SatelliteView.h"
#include "horizon/BodyPath.h"
#include "planets/PlanetSky.h"

namespace {

// Steps through the local day by SampleMinutes. At 2 minutes that makes 720 steps, and the loop
// takes in both ends, so 721 points run from hour 0 to hour 24.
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

constexpr double NightStep = 10.0 / 60 / 24; // days

std::vector<PanoramaPlanetPath> NightPaths(const HorizonPlace &place, const HorizonDate &date)
{
    std::vector<PanoramaPlanetPath> paths;
    const PlanetMoment noon = MomentFromLocal(date.Day, date.Month, date.Year, 12.0, place.Zone);
    // Both ends of the span are tested because the night runs into the next day: near the end of
    // the model years the first noon could pass while the second does not. The list returned here
    // has no entries at all, rather than planets with empty paths.
    if (!InModelYears(noon) || !InModelYears(Later(noon, 1)))
        return paths;
    for (const Planet planet : AllPlanets)
        paths.push_back({planet, {}});
    const Observer observer{place.Longitude, place.Latitude};
    for (int step = 0; step * NightStep <= 1.0; ++step) {
        // One sky serves all planets of a step, so an index means the same moment in every path,
        // daylight samples included.
        const PlanetSky sky(Later(noon, step * NightStep), observer);
        const bool night = sky.Sun().Elevation < 0;
        for (PanoramaPlanetPath &path : paths) {
            const Direction direction = sky.Place(path.Body).Sky;
            path.Path.push_back({direction.Azimuth, night ? direction.Elevation : -90.0});
        }
    }
    return paths;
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
        // Longitudes are west positive, so offset -81 is the eastern end: for a place at -16.37
        // the first position tried is -97.37. Halves are exact in binary, so the loop does reach
        // 81.
        const SatelliteView view = SatelliteView::Compute(place.Latitude, place.Longitude, place.Longitude + offset);
        if (view.Elevation >= 0)
            scene.GeostationaryArc.push_back({view.Direction.Azimuth, view.Elevation});
    }
    const SatelliteView chosen = SatelliteView::Compute(place.Latitude, place.Longitude, satelliteLongitude);
    if (chosen.Visible)
        scene.Satellite = PanoramaPoint{chosen.Direction.Azimuth, chosen.Elevation};
    scene.PlanetPaths = NightPaths(place, date);
    return scene;
}
