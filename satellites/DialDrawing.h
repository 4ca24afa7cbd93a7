// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DrawingObjects.h"

#include <QPoint>
#include <QString>

class DeviceContext;

// Drawing helpers of the direction and elevation dials.

// `text` centred on (x, y) on one line, in a box twice as wide as the text
// and as high as it.
void DrawCentredText(DeviceContext &dc, int x, int y, const QString &text);

// The ellipse of the box `width` by `height` centred on (x, y).
void DrawCentredEllipse(DeviceContext &dc, int x, int y, int width, int height);

// The point at dial angle `angle` (degrees: 0 right, 90 down, 180 left,
// 270 up) and distance `distance` from the centre (x, y).
QPoint DialPoint(int x, int y, int distance, int angle);

// A line along the ray at `angle` from distance `from` to distance `to`.
void DrawRadial(DeviceContext &dc, int x, int y, int from, int to, int angle);

// Bold "Courier New" with a cell of radius / 12, the labels of both dials.
Font DialFont(int radius);

// The red pen the needle of both dials is drawn with.
Pen NeedlePen();
