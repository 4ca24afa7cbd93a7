// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>

#include <algorithm>

class QScrollBar;
class QWidget;

// Scrolls the contents of one window in units: the range and the position
// count units, a line step is XLine/YLine units and a page step as many
// whole units as the window's client area shows. Positions stay within
// 0 ... range - page. The window's scroll bars (when it has them) are
// children placed along its right and bottom edge and shown only while
// there is something to scroll; the client area is what they leave.
// A window paints with its device context's window origin at Origin().
class Scroller : public QObject
{
    Q_OBJECT

public:
    enum Bars { NoBars = 0, HorizontalBar = 1, VerticalBar = 2, BothBars = 3 };

    Scroller(QWidget *window, int xUnit, int yUnit, int xRange, int yRange, Bars bars = BothBars);

    int XUnit() const { return Unit[0]; }
    int YUnit() const { return Unit[1]; }
    int XRange() const { return Range[0]; }
    int YRange() const { return Range[1]; }
    int XPos() const { return Pos[0]; }
    int YPos() const { return Pos[1]; }
    int XLine() const { return Line[0]; }
    int YLine() const { return Line[1]; }
    int XPage() const { return Page[0]; }
    int YPage() const { return Page[1]; }

    void SetUnits(int xUnit, int yUnit);
    void SetRange(int xRange, int yRange);
    void ScrollTo(int x, int y);
    void ScrollBy(int dx, int dy);
    // Takes over the horizontal units, range, steps and position of `other`
    // and sets everything vertical to 0.
    void CopyHorizontal(const Scroller &other);

    QPoint Origin() const { return QPoint(Pos[0] * Unit[0], Pos[1] * Unit[1]); }
    QRect ClientRect() const;

signals:
    void Scrolled();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    int MaxPos(int axis) const { return std::max(0, Range[axis] - Page[axis]); }
    bool HasBar(int axis) const;
    void ComputePages(QSize client);
    void UpdateBars();
    void ClampAndNotify(int x, int y);
    void BarMoved(int axis, int value);

    QWidget *Window;
    Bars WindowBars;
    QScrollBar *Bar[2] = { nullptr, nullptr };
    int Unit[2];
    int Range[2];
    int Pos[2] = { 0, 0 };
    int Line[2] = { 1, 1 };
    int Page[2] = { 0, 0 };
    bool Fixed = false; // pages copied from another scroller, not measured
};
