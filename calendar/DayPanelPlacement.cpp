// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/DayPanelPlacement.h"

namespace {

constexpr int EdgeMargin = 8;

// How far a panel starting at `start` and `length` long must move back so
// that it stays inside an edge at `edge` (exclusive), 0 when it fits.
int Shift(int start, int length, int edge)
{
    const int excess = start + length - edge;
    return excess > 0 ? excess + EdgeMargin : 0;
}

}

QPoint DayPanelPosition(const QPoint &mouseOnScreen, const QPoint &mouseInFrame, const QSize &panel,
                        const QRect &frameOnScreen, int cursorHeight)
{
    const QPoint down(0, cursorHeight / 2);
    const QPoint screen = mouseOnScreen + down;
    const QPoint client = mouseInFrame + down;
    const int frameRight = frameOnScreen.x() + frameOnScreen.width();
    const int frameBottom = frameOnScreen.y() + frameOnScreen.height();
    return client - QPoint(Shift(screen.x(), panel.width(), frameRight),
                           Shift(screen.y(), panel.height(), frameBottom));
}
