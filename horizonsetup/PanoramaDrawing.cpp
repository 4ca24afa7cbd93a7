// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizonsetup/PanoramaDrawing.h"

#include "platform/DeviceContext.h"
#include "sky/PlanetLook.h"

#include <QPolygon>

#include <algorithm>
#include <cmath>

namespace {

// Draws the panorama from back to front: sky and grid, the paths of sun, moon, satellites' arc and
// planets, the ground over them, then the satellite mark and the legend. PanoramaFrame::At turns
// directions into pixels for all of these, so that they line up. The helpers change the pen and
// brush freely; DrawPanorama saves the first ones and restores them at the end. For the printer,
// colours give way to black with different line styles.
const QColor Sky(200, 220, 245);
const QColor Ground(32, 36, 32);
const QColor Grid(150, 160, 175);
const QColor SunColour(255, 128, 0);
const QColor MoonColour(90, 100, 140);
const QColor ArcColour(0, 150, 0);
const QColor SatelliteColour(255, 0, 0);

// A path as lines between its samples above the plot's bottom; a step
// across north (azimuth 360 to 0) starts a new line.
void DrawPath(DeviceContext &dc, const PanoramaFrame &frame, const std::vector<PanoramaPoint> &path)
{
    // True when the sample before was shown, so the pen already stands on it. After a hidden
    // sample the line starts anew with MoveTo.
    bool drawing = false;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const bool shown = path[i].Altitude >= PanoramaFrame::LowestAltitude;
        // Neighbouring samples lie close together, so a jump of more than 180 degrees means north
        // was crossed: 359 to 1 differs by 358. Joined up, the two would draw a line across the
        // whole plot.
        const bool wraps = i > 0 && std::abs(path[i].Azimuth - path[i - 1].Azimuth) > 180;
        const QPoint at = frame.At(path[i]);
        if (shown && drawing && !wraps)
            dc.LineTo(at.x(), at.y());
        else if (shown)
            dc.MoveTo(at.x(), at.y());
        drawing = shown;
    }
}

void DrawPlanetPaths(DeviceContext &dc, const PanoramaFrame &frame, const PanoramaScene &scene,
                     const PanoramaTexts &texts, bool printer)
{
    for (const PanoramaPlanetPath &planet : scene.PlanetPaths) {
        const QColor colour = printer ? QColor(Qt::black) : PlanetColour(planet.Body);
        // The previous pen is not kept here, as DrawPanorama restores the original one at the end.
        dc.SelectObject(Pen{printer ? PenStyle::Dash : PenStyle::Solid, 0, colour});
        DrawPath(dc, frame, planet.Path);
        const auto highest = std::max_element(planet.Path.begin(), planet.Path.end(),
            [](const PanoramaPoint &l, const PanoramaPoint &r) { return l.Altitude < r.Altitude; });
        // An empty path gives end(), which must be tested before the altitude is read. A planet
        // that stays below 0 degrees gets no name, though its path has been drawn.
        if (highest == planet.Path.end() || highest->Altitude < 0)
            continue;
        const QPoint at = frame.At(*highest);
        const QColor old = dc.SetTextColor(colour);
        const QString name = QString::fromUtf8(PlanetName(planet.Body, texts.Language));
        // Places the name just above and to the right of the path's highest point.
        dc.TextOut(at.x() + 3, at.y() - dc.GetTextExtent(name).height() - 1, name);
        dc.SetTextColor(old);
    }
}

void DrawGrid(DeviceContext &dc, const PanoramaFrame &frame, const PanoramaTexts &texts)
{
    const QRect &plot = frame.Plot;
    for (int altitude = -10; altitude <= 90; altitude += 10) {
        const QPoint left = frame.At(0, altitude);
        dc.MoveTo(left.x(), left.y());
        dc.LineTo(plot.right(), left.y());
        const QString label = QString::number(altitude) + QStringLiteral("°");
        dc.TextOut(plot.left() - dc.GetTextExtent(label).width() - 4, left.y() - dc.GetTextExtent(label).height() / 2, label);
    }
    // Five lines for four directions, as north has one at each edge; `Directions` needs an entry
    // for each index from 0 to 4.
    for (int quarter = 0; quarter <= 4; ++quarter) {
        const QPoint bottom = frame.At(quarter * 90.0, PanoramaFrame::LowestAltitude);
        dc.MoveTo(bottom.x(), plot.top());
        dc.LineTo(bottom.x(), bottom.y());
        const QString &label = texts.Directions[quarter];
        dc.TextOut(bottom.x() - dc.GetTextExtent(label).width() / 2, plot.bottom() + 4, label);
    }
}

void DrawSilhouette(DeviceContext &dc, const PanoramaFrame &frame, const HorizonProfile &profile)
{
    QPolygon outline;
    // This point and the last one are the plot's bottom corners, which close the outline below the
    // profile.
    outline << frame.At(0, PanoramaFrame::LowestAltitude);
    for (int x = frame.Plot.left(); x <= frame.Plot.right(); ++x) {
        // Samples the profile once per pixel column, so steep edges stay steep. In a plot 721
        // wide, the column 180 pixels from the left is azimuth 90. The max avoids a division by
        // zero in a plot one pixel wide.
        const double azimuth = 360.0 * (x - frame.Plot.left()) / std::max(1, frame.Plot.width() - 1);
        outline << QPoint(x, frame.At(azimuth, profile.AltitudeAt(azimuth)).y());
    }
    outline << frame.At(360, PanoramaFrame::LowestAltitude);
    dc.Polygon(outline);
}

void DrawLegend(DeviceContext &dc, const PanoramaFrame &frame, const PanoramaTexts &texts, bool printer)
{
    const QRect &plot = frame.Plot;
    // The title stands two text heights above the plot, leaving room for the row of entries
    // beneath it.
    dc.TextOut(plot.left(), plot.top() - 2 * dc.GetTextExtent(texts.Title).height() - 4, texts.Title);
    int x = plot.left();
    const int y = plot.top() - dc.GetTextExtent(texts.Sun).height() - 2;
    const std::pair<QColor, QString> entries[] = {{SunColour, texts.Sun}, {MoonColour, texts.Moon}, {ArcColour, texts.Arc}};
    for (const auto &[colour, text] : entries) {
        // On screen each entry is written in the colour of its path and so serves as its own key.
        const QColor shown = printer ? QColor(Qt::black) : colour;
        const QColor old = dc.SetTextColor(shown);
        dc.TextOut(x, y, text);
        dc.SetTextColor(old);
        x += dc.GetTextExtent(text).width() + 20;
    }
}

}

// Maps azimuth 0 to the plot's first column and 360 to its last, hence width - 1: with left 50 and
// width 721, azimuth 90 gives 50 + 720 * 90 / 360 = 230. Altitude is clamped to the frame's range
// and grows upwards, against y. Azimuth is not clamped, so callers must keep it within 0 to 360.
QPoint PanoramaFrame::At(double azimuth, double altitude) const
{
    const double a = std::clamp(altitude, LowestAltitude, HighestAltitude);
    const double x = Plot.left() + (Plot.width() - 1) * azimuth / 360.0;
    const double y = Plot.top() + (Plot.height() - 1) * (HighestAltitude - a) / (HighestAltitude - LowestAltitude);
    return QPoint(int(std::lround(x)), int(std::lround(y)));
}

void DrawPanorama(DeviceContext &dc, const PanoramaFrame &frame, const PanoramaScene &scene,
                  const PanoramaTexts &texts, bool printer)
{
    const QRect &plot = frame.Plot;
    const Pen oldPen = dc.SelectObject(Pen{PenStyle::Solid, 0, printer ? QColor(Qt::black) : Grid});
    const Brush oldBrush = dc.SelectObject(printer ? Brush::Hollow() : Brush::Solid(Sky));
    // QRect::right() and bottom() are the last pixels inside the plot; + 1 gives the edges just
    // past them.
    dc.Rectangle(plot.left(), plot.top(), plot.right() + 1, plot.bottom() + 1);
    // Keeps the labels from painting a box of background colour over the lines and the sky.
    const BackgroundMode oldMode = dc.SetBkMode(BackgroundMode::Transparent);
    DrawGrid(dc, frame, texts);
    const std::pair<QColor, const std::vector<PanoramaPoint> *> paths[] = {
        {SunColour, &scene.SunPath}, {MoonColour, &scene.MoonPath}, {ArcColour, &scene.GeostationaryArc}};
    for (const auto &[colour, path] : paths) {
        dc.SelectObject(Pen{printer ? PenStyle::Dot : PenStyle::Solid, 0, printer ? QColor(Qt::black) : colour});
        DrawPath(dc, frame, *path);
    }
    DrawPlanetPaths(dc, frame, scene, texts, printer);
    // Drawn after the paths so that the ground hides the parts of them below the profile.
    dc.SelectObject(Pen{PenStyle::Solid, 0, printer ? QColor(Qt::black) : Ground});
    dc.SelectObject(printer ? Brush::Gray() : Brush::Solid(Ground));
    DrawSilhouette(dc, frame, scene.Profile);
    // Drawn after the ground, so the chosen satellite stays visible even where the profile hides
    // it.
    if (scene.Satellite) {
        const QPoint at = frame.At(*scene.Satellite);
        dc.SelectObject(Pen{PenStyle::Solid, 2, printer ? QColor(Qt::black) : SatelliteColour});
        dc.SelectObject(Brush::Hollow());
        // The ring reaches 5 pixels to each side of the centre, the far edges being given one
        // pixel further, as for the rectangle.
        dc.Ellipse(at.x() - 5, at.y() - 5, at.x() + 6, at.y() + 6);
        dc.TextOut(at.x() + 8, at.y() - 8 - dc.GetTextExtent(texts.SatelliteName).height(), texts.SatelliteName);
    }
    DrawLegend(dc, frame, texts, printer);
    // The context goes back to the caller with the background mode, brush and pen it came with.
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
}
