// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DeviceContext.h"
#include "sky/SkyChart.h"

#include <QColor>
#include <QImage>
#include <QMap>
#include <QPainter>

// Vienna on the 21st of March 2024, zone 1, at a chosen local time.
inline void Vienna(SkyChart &chart, double hours)
{
    chart.SetPlaceAndMoment(-16.37, 48.2, 1.0, ChartMoment{hours, 21, 3, 2024});
    chart.Calculate();
}

// How many pixels of the picture have exactly this colour.
inline int PixelsOf(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y) == colour;
    return count;
}

// A chart drawn on a square picture of `size` pixels, centred, with the
// given horizon radius, as a window (display) or a printer page draws it.
inline QImage DrawnChart(SkyChart &chart, DeviceInfo::Technology kind, const QColor &background, int size = 400,
                         int radius = 160)
{
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    DeviceInfo device = DeviceInfo::ForDisplay(image);
    device.Kind = kind;
    {
        DeviceContext dc(painter, device);
        chart.Draw(dc, size / 2, size / 2, radius);
    }
    painter.end();
    return image;
}

// The colour most pixels within `radius` of `centre` have.
inline QColor DominantColour(const QImage &image, QPoint centre, int radius)
{
    QMap<QRgb, int> counts;
    for (int y = centre.y() - radius; y <= centre.y() + radius; ++y)
        for (int x = centre.x() - radius; x <= centre.x() + radius; ++x)
            if ((x - centre.x()) * (x - centre.x()) + (y - centre.y()) * (y - centre.y()) <= radius * radius)
                ++counts[image.pixel(x, y)];
    QRgb best = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            best = it.key();
        }
    return QColor(best);
}
