// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyScene.h"

#include "app/CoordinateTexts.h"
#include "sky/MarkTexts.h"
#include "sky/SkyRequest.h"
#include "sky/StarNames.h"

#include <QCoreApplication>

void SkyScene::SetPlaceAndMoment(double longitude, double latitude, double zone,
                                 const std::optional<ChartMoment> &moment)
{
    ObserverLongitude = longitude;
    ObserverLatitude = latitude;
    ObserverZone = zone;
    SetEnginePlaceAndMoment(longitude, latitude, zone, moment);
    Time = EngineTimeText();
    Date = EngineDateText();
}

void SkyScene::SetPlaceName(const QString &name)
{
    Place = name.left(PlaceNameLength);
}

QString SkyScene::PlaceOrPosition() const
{
    return Place.isEmpty() ? PositionText(Longitude(), Latitude()) : Place;
}

void SkyScene::SetRequest(const SkyRequest &request)
{
    SetPlaceName(request.PlaceName);
    SetPlaceAndMoment(request.Longitude, request.Latitude, request.Zone,
                      ChartMoment{request.Time, request.Day, request.Month, request.Year});
}

void SkyScene::Calculate()
{
    SunRecord = ReadEngineSun();
    MoonRecord = ReadEngineMoon();
    for (int row = 0; row < StarCount; ++row)
        Stars[std::size_t(row)] = ReadEngineStar(row);
    // The moment as the calendar instance holds it after the setters,
    // whether given or read from the PC clock.
    const PlanetMoment moment = EnginePlanetMoment(ObserverZone);
    const Observer observer{ObserverLongitude, ObserverLatitude};
    PlanetPart.Calculate(moment, observer);
    StarMapPart.Calculate(moment, observer);
}

void SkyScene::AddEngineStarMarks(const ChartProjection &projection, std::vector<ChartMark> &marks) const
{
    for (int row = 0; row < StarCount; ++row) {
        const ChartStar &star = Stars[std::size_t(row)];
        const QString name = StarName(row);
        if (star.Visible && !name.isEmpty())
            marks.push_back({projection.Project(star), StarMarkText(name, star.Azimuth, star.Elevation)});
    }
}

std::vector<ChartMark> SkyScene::Marks(const ChartProjection &projection, const ChartLayers &layers) const
{
    std::vector<ChartMark> marks;
    if (layers.StarMapDrawn() && StarMapPart.Shown())
        StarMapPart.AddMarks(projection, layers.Language, marks);
    else
        AddEngineStarMarks(projection, marks);
    if (layers.Planets)
        PlanetPart.AddMarks(projection, marks);
    if (MoonRecord.Visible)
        marks.push_back({projection.Project(MoonRecord),
                         BodyMarkText(QCoreApplication::translate("SkyChart", "Mond"), MoonRecord.Azimuth,
                                      MoonRecord.Elevation, MoonMagnitude(SunRecord, MoonRecord))});
    if (SunRecord.Visible)
        marks.push_back({projection.Project(SunRecord),
                         BodyMarkText(QCoreApplication::translate("SkyChart", "Sonne"), SunRecord.Azimuth,
                                      SunRecord.Elevation, SunMagnitude)});
    return marks;
}
