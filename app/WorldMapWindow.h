// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/GraphicResultWindow.h"
#include "app/MapCoordinates.h"
#include "platform/StretchCache.h"

class StatusWindow;
struct ProgramState;

// A graphic window showing the world picture stretched over its client
// area in map coordinates (tenths of a degree, see MapCoordinates.h), with
// the graticule when the option is on (picture and option of `state`,
// which lives longer than the window). Dragging with the left button draws
// a line from where the button went down, with small circles at both ends,
// and shows the position under the pointer in the status line; the line
// is gone after the release. The picks give the last position of the drag.
// Derived windows check Dragging() in their own button-up handler before
// they call this one.
class WorldMapWindow : public GraphicResultWindow
{
    Q_OBJECT

public:
    WorldMapWindow(QWidget *parent, const QString &title, Printer *printer, StatusWindow *statusLine,
                   const ProgramState &state);

    void SetupMapping(DeviceContext &dc) override;
    virtual void DrawGraticule(DeviceContext &dc);

    // Whole degrees of the last drag position, kept inside the open ranges
    // (-180, 180) and (-90, 90).
    double PickedLongitude() const;
    double PickedLatitude() const;
    // East-positive zone of the picked longitude, limited to -11 ... 11 hours.
    double SuggestedZeitzone() const;

    bool Dragging() const { return DragActive; }
    QPoint LastPoint() const { return LatestPoint; }

    QSize sizeHint() const override;

protected:
    void Paint(DeviceContext &dc) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    StatusWindow *StatusLine;

private:
    QPoint ToMap(QPoint client) const;
    QPoint ToClient(QPoint map) const;
    QRect BandArea(QPoint end) const;
    void DrawRubberBand(DeviceContext &dc);
    void ShowPosition(QPoint map);

    const ProgramState &Records;
    StretchCache StretchedWorld;
    bool DragActive = false;
    QPoint Anchor;
    QPoint End;
    QPoint LatestPoint;
};

// Whether `window` is a world map window (or derived from one).
bool IsWorldMapWindow(const QObject *window);
