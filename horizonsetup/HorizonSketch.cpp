// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizonsetup/HorizonSketch.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>

// Draws the profile last given to SetProfile as a filled silhouette scaled to the widget's size.
// SetProfile stores a copy and asks for a repaint; paintEvent samples that copy afresh each time.
HorizonSketch::HorizonSketch(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("HorizonSketch"));
}

void HorizonSketch::SetProfile(const HorizonProfile &profile)
{
    Shown = profile;
    update();
}

void HorizonSketch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const double w = width();
    const double h = height();
    const auto y = [h](double altitude) {
        // Altitudes beyond the shown range stick to its edge, so an obstacle of 75 degrees is
        // drawn like one of 60.
        const double a = std::clamp(altitude, LowestAltitude, HighestAltitude);
        return h * (HighestAltitude - a) / (HighestAltitude - LowestAltitude);
    };
    painter.fillRect(rect(), QColor(170, 200, 235));
    // Every pixel column its altitude, so that vertical edges and the wrap
    // across north come out as the profile reads them.
    QPainterPath ground;
    ground.moveTo(0, h);
    // Runs up to and including width(), so the ground reaches the right edge at azimuth 360. The
    // max guards against dividing by zero in a widget without width.
    for (int x = 0; x <= width(); ++x)
        ground.lineTo(x, y(Shown.AltitudeAt(360.0 * x / std::max(1.0, w))));
    ground.lineTo(w, h);
    ground.closeSubpath();
    painter.fillPath(ground, QColor(40, 45, 40));
    painter.setPen(QPen(QColor(90, 90, 90), 0, Qt::DotLine));
    for (int azimuth = 45; azimuth < 360; azimuth += 45)
        painter.drawLine(QPointF(w * azimuth / 360.0, 0), QPointF(w * azimuth / 360.0, h));
    painter.setPen(QPen(Qt::black, 0));
    painter.drawLine(QPointF(0, y(0)), QPointF(w, y(0)));
    // drawRect puts its right and bottom lines one pixel beyond the rectangle, outside the widget
    // without this adjustment.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
