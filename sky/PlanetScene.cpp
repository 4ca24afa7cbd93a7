// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/PlanetScene.h"

#include "platform/InterfaceTexts.h"
#include "sky/MarkTexts.h"

// Computes the planets' positions for a moment and an observer, then turns the visible ones into
// tooltip marks. Calculate has to run first, and AddMarks needs the projection the chart was drawn
// with so that marks lie on the discs.
void PlanetScene::Calculate(const PlanetMoment &moment, const Observer &observer)
{
    // The leading :: picks the free function, which the member of the same name would otherwise
    // hide.
    Valid = ::InModelYears(moment);
    if (!Valid)
        return;
    const PlanetSky sky(moment, observer);
    for (Planet planet : AllPlanets) {
        const PlanetPlace place = sky.Place(planet);
        ChartPlanet &record = Planets[std::size_t(planet)];
        record.Body = planet;
        record.RightAscension = place.Sky.RightAscension;
        record.Declination = place.Sky.Declination;
        record.Azimuth = place.Sky.Azimuth;
        record.Elevation = place.Sky.Elevation;
        record.Magnitude = place.Magnitude;
        // A planet at exactly 0 degrees counts as not visible, and gets neither disc nor mark.
        record.Visible = place.Sky.Elevation > 0.0;
    }
}

void PlanetScene::AddMarks(const ChartProjection &projection, std::vector<ChartMark> &marks) const
{
    // The records are not cleared for a moment outside the model years, so this check keeps old
    // planets from getting marks.
    if (!Valid)
        return;
    for (const ChartPlanet &planet : Planets) {
        if (planet.Visible)
            marks.push_back({projection.Project(planet),
                             BodyMarkText(QString::fromUtf8(PlanetName(planet.Body, ShownLanguage())), planet.Azimuth,
                                          planet.Elevation, planet.Magnitude)});
    }
}
