// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizonsetup/PanoramaScene.h"
#include "language/InterfaceLanguage.h"

#include <QPoint>
#include <QRect>
#include <QString>

class DeviceContext;

// Where the panorama's plot stands: azimuth 0..360 from its left to its
// right edge (north at both), altitude LowestAltitude..HighestAltitude
// from its bottom to its top.
struct PanoramaFrame
{
    static constexpr double LowestAltitude = -10;
    static constexpr double HighestAltitude = 90;

    QRect Plot;

    QPoint At(double azimuth, double altitude) const;
    QPoint At(const PanoramaPoint &point) const { return At(point.Azimuth, point.Altitude); }
};

// The words of the panorama, in the interface's language.
struct PanoramaTexts
{
    QString Title;
    QString Sun;
    QString Moon;
    QString Arc;
    QString SatelliteName;
    QString Directions[5]; // N, E, S, W, N
    InterfaceLanguage Language = InterfaceLanguage::German; // of the planets' names
};

// Draws the panorama: the sky, the altitude lines every 10 degrees and the
// directions, the sun's path (orange), the moon's (blue-grey), the
// geostationary arc (green) with the chosen satellite (a red ring and its
// name), each planet's path of the night in its colour with its name at
// its highest point, the profile as a dark silhouette over them and the legend; on
// paper in black and grey.
void DrawPanorama(DeviceContext &dc, const PanoramaFrame &frame, const PanoramaScene &scene,
                  const PanoramaTexts &texts, bool printer);
