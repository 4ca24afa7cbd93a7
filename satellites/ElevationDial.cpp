// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/ElevationDial.h"

#include "platform/DeviceContext.h"
#include "satellites/DialDrawing.h"

#include <algorithm>
#include <cmath>

// Draws the quarter circle and its radii first, then walks the dial angles from the top (270) to
// the right end (360) for ticks and labels, and lays the needle over them last.
void ElevationDial(DeviceContext &dc, int x, int y, int r, double value)
{
    const Font oldFont = dc.SelectObject(DialFont(r));
    dc.Arc(x - r, y - r, x + r, y + r, x + r, y, x, y - r);
    dc.MoveTo(x + r, y);
    dc.LineTo(x, y);
    dc.LineTo(x, y - r);
    int label = 90;
    for (int a = 270; a <= 360; ++a) {
        if (a % 10 == 1) {
            DrawRadial(dc, x, y, r - r / 10, r, a);
            // The tick at 271 would read 90 and stays bare; the count still drops, so 281 gets 80
            // and 351 gets 10.
            if (label != 90) {
                const QPoint at = DialPoint(x, y, r - r / 6, a);
                DrawCentredText(dc, at.x(), at.y(), QString::number(label));
            }
            label -= 10;
        } else {
            DrawRadial(dc, x, y, r - r / 25, r, a);
        }
    }
    // Like the labels (80 stands at dial angle 281), the needle stands one
    // degree past 360 - elevation.
    const int steps = std::max(0, int(std::lround(value)) - 1);
    const Pen oldPen = dc.SelectObject(NeedlePen());
    // A value of 34.6 rounds to 35, steps is 34 and the needle lies at 326, midway between the
    // labels 40 (321) and 30 (331).
    DrawRadial(dc, x, y, 0, r, 360 - steps);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldFont);
}
