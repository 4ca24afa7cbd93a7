// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WorldMapWindow.h"

#include "app/CoordinateTexts.h"
#include "app/ProgramState.h"
#include "app/StatusWindow.h"
#include "platform/BitmapDrawing.h"
#include "platform/DeviceContext.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>

#include <cmath>

namespace
{
// The graticule needs at least this much room to stay readable.
constexpr int GraticuleMinWidth = 500;
// Falling below either minimum leaves the graticule out.
constexpr int GraticuleMinHeight = 250;
// Half the box of the circles at the ends of the rubber line, map units.
constexpr int CircleRadius = 2;
// Limits SuggestedZeitzone both ways: longitude -180 would otherwise give 12.
constexpr double MaxZone = 11.0;
// Where the hair lines of the cursor picture cross.
constexpr int HotSpot = 15;

QCursor CrossHair()
{
    const QPixmap picture(":/maps/FADENKREUZ.xpm");
    // Without the picture the system's cross cursor stands in.
    return picture.isNull() ? QCursor(Qt::CrossCursor) : QCursor(picture, HotSpot, HotSpot);
}

double Inside(int degrees, int limit)
{
    // Keeps picked values just inside the limits: 180 becomes 179.99 and -90 becomes -89.99, while
    // 179 passes unchanged.
    if (degrees <= -limit)
        return -(limit - 0.01);
    if (degrees >= limit)
        return limit - 0.01;
    return degrees;
}
}

WorldMapWindow::WorldMapWindow(QWidget *parent, const QString &title, Printer *printer, StatusWindow *statusLine,
                               const ProgramState &state)
    : GraphicResultWindow(parent, title, printer), StatusLine(statusLine), Records(state)
{
    setCursor(CrossHair());
}

QSize WorldMapWindow::sizeHint() const
{
    // Twice as wide as high, like a map of 360 by 180 degrees.
    return QSize(720, 360);
}

void WorldMapWindow::SetupMapping(DeviceContext &dc)
{
    const QSize client = ClientRect().size();
    // Both axes scale independently, so the map fills the client area whatever its shape. ToMap
    // and ToClient do the same conversion by hand and must stay in step with these extents.
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt(MapWidth, MapHeight);
    dc.SetViewportExt(client.width(), client.height());
}

void WorldMapWindow::Paint(DeviceContext &dc)
{
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    SetupMapping(dc);
    const QRect area = dc.DPtoLP(QRect(QPoint(0, 0), ClientRect().size()));
    // The far edges are computed from width and height because QRect's right() and bottom() lie
    // one less than the exclusive edge.
    DrawBitmapStretched(dc, area.left(), area.top(), area.left() + area.width(), area.top() + area.height(),
                        Records.WorldBitmap, StretchedWorld);
    if (Records.ProgramOptions.Gradnetz)
        DrawGraticule(dc);
    QGuiApplication::restoreOverrideCursor();
}

void WorldMapWindow::DrawGraticule(DeviceContext &dc)
{
    const QSize client = ClientRect().size();
    if (client.width() < GraticuleMinWidth || client.height() < GraticuleMinHeight)
        return;
    // Keeps the labels from painting a background box over the map; the old mode is put back at
    // the end.
    const BackgroundMode oldMode = dc.SetBkMode(BackgroundMode::Transparent);
    for (int x = 200; x <= MapWidth; x += 200) {
        dc.MoveTo(x, 100);
        dc.LineTo(x, 1700);
        // Ten map units make one degree: x = 200 is labelled 160, x = 1800 is 0, and values
        // further right are negative.
        dc.TextOut(x - 35, 1700, QString("%1").arg(180 - x / 10, 3));
    }
    for (int y = 100; y <= 1700; y += 100) {
        dc.MoveTo(200, y);
        dc.LineTo(3400, y);
        // Likewise y = 100 is labelled 80, y = 900 is 0 and y = 1700 is -80.
        dc.TextOut(30, y - 35, QString("%1").arg(90 - y / 10, 3));
    }
    dc.SetBkMode(oldMode);
}

double WorldMapWindow::PickedLongitude() const
{
    return Inside(MapToDegrees(LatestPoint).Longitude, 180);
}

double WorldMapWindow::PickedLatitude() const
{
    return Inside(MapToDegrees(LatestPoint).Latitude, 90);
}

double WorldMapWindow::SuggestedZeitzone() const
{
    // Fifteen degrees make one hour, with the sign opposite to the longitude: 30 gives -2.
    // Fractions are kept, so 20 gives about -1.33.
    return std::clamp(-MapToDegrees(LatestPoint).Longitude / 15.0, -MaxZone, MaxZone);
}

QPoint WorldMapWindow::ToMap(QPoint client) const
{
    // At least one pixel each way, so an empty client area causes no division by zero. The result
    // is not limited to the map: a drag beyond the window gives points outside it.
    const QSize size = ClientRect().size().expandedTo(QSize(1, 1));
    return QPoint(int(std::lround(double(client.x()) * MapWidth / size.width())),
                  int(std::lround(double(client.y()) * MapHeight / size.height())));
}

QPoint WorldMapWindow::ToClient(QPoint map) const
{
    const QSize size = ClientRect().size();
    return QPoint(int(std::lround(double(map.x()) * size.width() / MapWidth)),
                  int(std::lround(double(map.y()) * size.height() / MapHeight)));
}

// The pixels the rubber line from the anchor to `end` and its circles cover.
QRect WorldMapWindow::BandArea(QPoint end) const
{
    const QSize size = ClientRect().size();
    // The larger of the two scales, so the margin suffices in both directions; at 0.2 pixels per
    // unit it is 4 + 1 = 5.
    const double pixelsPerUnit = std::max(double(size.width()) / MapWidth, double(size.height()) / MapHeight);
    const int margin = 4 + int(std::ceil(2 * CircleRadius * pixelsPerUnit));
    // Normalized because the end may lie left of or above the anchor.
    return QRect(ToClient(Anchor), ToClient(end)).normalized().adjusted(-margin, -margin, margin, margin);
}

void WorldMapWindow::ShowPosition(QPoint map)
{
    if (!StatusLine)
        return;
    const MapDegrees degrees = MapToDegrees(map);
    StatusLine->SetStatusText(PositionText(degrees.Longitude, degrees.Latitude));
}

// Drawn over the map on every paint while dragging, in the inverting mode:
// the circle at the anchor, the line and the circle at the end. A click
// without a move inverts the same circle twice and so shows nothing.
void WorldMapWindow::DrawRubberBand(DeviceContext &dc)
{
    // The band is drawn through a device context of its own, which needs the map scale set again.
    SetupMapping(dc);
    dc.SelectObject(Pen::Black());
    dc.SetROP2(DrawMode::Invert);
    dc.Ellipse(Anchor.x() - CircleRadius, Anchor.y() - CircleRadius, Anchor.x() + CircleRadius,
               Anchor.y() + CircleRadius);
    dc.MoveTo(Anchor.x(), Anchor.y());
    dc.LineTo(End.x(), End.y());
    dc.Ellipse(End.x() - CircleRadius, End.y() - CircleRadius, End.x() + CircleRadius, End.y() + CircleRadius);
}

void WorldMapWindow::paintEvent(QPaintEvent *event)
{
    GraphicResultWindow::paintEvent(event);
    if (!DragActive)
        return;
    // Created after the base class has painted, so the band lies on top of its output.
    QPainter painter(this);
    DeviceContext dc(painter, DeviceInfo::ForDisplay(*this));
    DrawRubberBand(dc);
}

void WorldMapWindow::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || DragActive) {
        GraphicResultWindow::mousePressEvent(event);
        return;
    }
    DragActive = true;
    const QPoint point = ToMap(event->position().toPoint());
    LatestPoint = point;
    ShowPosition(point);
    // Has to come before BandArea, which reads Anchor. Both ends are kept in map units and so stay
    // on the same places if the window is resized.
    Anchor = End = point;
    update(BandArea(End));
}

void WorldMapWindow::mouseMoveEvent(QMouseEvent *event)
{
    if (!DragActive) {
        GraphicResultWindow::mouseMoveEvent(event);
        return;
    }
    const QPoint point = ToMap(event->position().toPoint());
    LatestPoint = point;
    ShowPosition(point);
    // Taken with the old end, so that the repaint removes the previous line as well as drawing the
    // new one.
    const QRect before = BandArea(End);
    End = point;
    update(before.united(BandArea(End)));
}

void WorldMapWindow::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !DragActive) {
        GraphicResultWindow::mouseReleaseEvent(event);
        return;
    }
    // The repaint requested next then finds no drag and leaves the band out. LatestPoint keeps the
    // last position, from which the picked coordinates and the suggested zone are read afterwards.
    DragActive = false;
    update(BandArea(End));
    if (StatusLine)
        StatusLine->SetStatusText(QString());
}

bool IsWorldMapWindow(const QObject *window)
{
    // Accepts the MDI frame as well as the map window inside it; null, or a frame without content,
    // answers false.
    if (const auto *subWindow = qobject_cast<const QMdiSubWindow *>(window))
        window = subWindow->widget();
    return qobject_cast<const WorldMapWindow *>(window) != nullptr;
}
