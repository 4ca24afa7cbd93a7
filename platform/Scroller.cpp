// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Scroller.h"

#include <QEvent>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>
#include <QWidget>

namespace
{
// Keeps one window's scroll position in units and its optional bars in step with it. New units, a
// new range or a resize run through UpdateBars, which measures the pages, sets up the bars and
// finishes in ClampAndNotify. Scrolling by call, wheel or bar goes to ClampAndNotify directly.
// That method limits the position, updates the bars, repaints the window and emits Scrolled, and
// does nothing when the position stays the same.
constexpr int WheelLines = 3;
}

Scroller::Scroller(QWidget *window, int xUnit, int yUnit, int xRange, int yRange, Bars bars)
    : QObject(window), Window(window), WindowBars(bars), Unit { xUnit, yUnit }, Range { xRange, yRange }
{
    for (int axis = 0; axis < 2; ++axis) {
        if (!HasBar(axis))
            continue;
        Bar[axis] = new QScrollBar(axis == 0 ? Qt::Horizontal : Qt::Vertical, window);
        Bar[axis]->setFocusPolicy(Qt::NoFocus);
        Bar[axis]->hide();
        connect(Bar[axis], &QScrollBar::valueChanged, this, [this, axis](int value) { BarMoved(axis, value); });
    }
    window->installEventFilter(this);
    UpdateBars();
}

bool Scroller::HasBar(int axis) const
{
    return WindowBars & (axis == 0 ? HorizontalBar : VerticalBar);
}

void Scroller::SetUnits(int xUnit, int yUnit)
{
    if (xUnit == Unit[0] && yUnit == Unit[1])
        return;
    Unit[0] = xUnit;
    Unit[1] = yUnit;
    UpdateBars();
}

void Scroller::SetRange(int xRange, int yRange)
{
    Range[0] = std::max(0, xRange);
    Range[1] = std::max(0, yRange);
    UpdateBars();
}

void Scroller::ScrollTo(int x, int y)
{
    ClampAndNotify(x, y);
}

void Scroller::ScrollBy(int dx, int dy)
{
    ClampAndNotify(Pos[0] + dx, Pos[1] + dy);
}

void Scroller::CopyHorizontal(const Scroller &other)
{
    // Set before UpdateBars, so that ComputePages leaves the copied page size alone from now on.
    Fixed = true;
    Unit[0] = other.Unit[0];
    Range[0] = other.Range[0];
    Line[0] = other.Line[0];
    Page[0] = other.Page[0];
    Unit[1] = Range[1] = Line[1] = Page[1] = 0;
    Pos[1] = 0;
    UpdateBars();
    ClampAndNotify(other.Pos[0], 0);
    // A new unit moves Origin() even at an unchanged position, where ClampAndNotify would not
    // repaint.
    Window->update();
}

QRect Scroller::ClientRect() const
{
    QRect client = Window->rect();
    // isHidden() looks at the bar's own state, so the answer also holds before the window is
    // shown.
    if (Bar[1] && !Bar[1]->isHidden())
        client.setRight(client.right() - Bar[1]->width());
    if (Bar[0] && !Bar[0]->isHidden())
        client.setBottom(client.bottom() - Bar[0]->height());
    return client;
}

void Scroller::ComputePages(QSize client)
{
    if (Fixed)
        return;
    const int extent[2] = { client.width(), client.height() };
    // 205 pixels at a unit of 20 give a page of 10; a window smaller than one unit still counts as
    // 1, and a unit of 0 gives 0.
    for (int axis = 0; axis < 2; ++axis)
        Page[axis] = Unit[axis] > 0 ? std::max(1, extent[axis] / Unit[axis]) : 0;
}

// Which bars are needed depends on the page sizes, which depend on the room
// the bars leave: two rounds settle it.
void Scroller::UpdateBars()
{
    const int extent = Window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, Window);
    // With 200 pixels of height, a unit of 10 and a range of 20 everything fits, until a
    // horizontal bar of 15 leaves 185 and a page of 18: the second round then adds the vertical
    // bar.
    bool shown[2] = { false, false };
    for (int round = 0; round < 2; ++round) {
        const QSize client(Window->width() - (shown[1] ? extent : 0), Window->height() - (shown[0] ? extent : 0));
        ComputePages(client);
        for (int axis = 0; axis < 2; ++axis)
            shown[axis] = Bar[axis] && MaxPos(axis) > 0;
    }
    const QSize client(Window->width() - (shown[1] ? extent : 0), Window->height() - (shown[0] ? extent : 0));
    for (int axis = 0; axis < 2; ++axis) {
        if (!Bar[axis])
            continue;
        // setRange and setValue would otherwise emit valueChanged and move the position through
        // BarMoved halfway through the update.
        const QSignalBlocker blocker(Bar[axis]);
        Bar[axis]->setRange(0, MaxPos(axis));
        Bar[axis]->setSingleStep(std::max(1, Line[axis]));
        Bar[axis]->setPageStep(std::max(1, Page[axis]));
        Bar[axis]->setValue(Pos[axis]);
        if (axis == 0)
            Bar[axis]->setGeometry(0, client.height(), client.width(), extent);
        else
            Bar[axis]->setGeometry(client.width(), 0, extent, client.height());
        Bar[axis]->setVisible(shown[axis]);
    }
    // A larger page can leave the position too high: 8 with range 10 and page 5 becomes 5.
    ClampAndNotify(Pos[0], Pos[1]);
}

void Scroller::ClampAndNotify(int x, int y)
{
    const int wanted[2] = { std::clamp(x, 0, MaxPos(0)), std::clamp(y, 0, MaxPos(1)) };
    if (wanted[0] == Pos[0] && wanted[1] == Pos[1])
        return;
    for (int axis = 0; axis < 2; ++axis) {
        Pos[axis] = wanted[axis];
        if (Bar[axis]) {
            const QSignalBlocker blocker(Bar[axis]);
            Bar[axis]->setValue(Pos[axis]);
        }
    }
    Window->update();
    emit Scrolled();
}

void Scroller::BarMoved(int axis, int value)
{
    if (axis == 0)
        ClampAndNotify(value, Pos[1]);
    else
        ClampAndNotify(Pos[0], value);
}

bool Scroller::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Window && event->type() == QEvent::Resize) {
        UpdateBars();
    } else if (watched == Window && event->type() == QEvent::Wheel && (MaxPos(0) > 0 || MaxPos(1) > 0)) {
        // Taken here, so that the window around does not scroll as well.
        const QPoint steps = static_cast<QWheelEvent *>(event)->angleDelta() / 120;
        // One wheel notch is 120, so a turn by +120 gives step 1 and scrolls 3 lines back towards
        // 0.
        ScrollBy(-steps.x() * WheelLines * Line[0], -steps.y() * WheelLines * Line[1]);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
