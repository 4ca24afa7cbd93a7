// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the calendar's day panel goes, in the main frame's client
// coordinates: under the mouse (half a cursor height lower), moved left and
// up where it would reach past the frame's right or bottom edge, so that it
// then ends 8 pixels inside that edge.
QPoint DayPanelPosition(const QPoint &mouseOnScreen, const QPoint &mouseInFrame, const QSize &panel,
                        const QRect &frameOnScreen, int cursorHeight);
