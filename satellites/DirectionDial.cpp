// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/DirectionDial.h"

#include "platform/DeviceContext.h"
#include "satellites/DialDrawing.h"

#include <QCoreApplication>
#include <cmath>

namespace {

// The word at the dial angles 0, 90, 180 and 270.
QString Word(int angle)
{
    switch (angle) {
    case 0: return QCoreApplication::translate("DirectionDial", "West");
    case 90: return QCoreApplication::translate("DirectionDial", "Nord");
    case 180: return QCoreApplication::translate("DirectionDial", "Ost");
    case 270: return QCoreApplication::translate("DirectionDial", "Süd");
    default: return QString();
    }
}

}

void DirectionDial(DeviceContext &dc, int x, int y, int r, double value)
{
    const Font oldFont = dc.SelectObject(DialFont(r));
    const Brush oldBrush = dc.SelectObject(Brush::Hollow());
    DrawCentredEllipse(dc, x, y, 2 * r, 2 * r);
    DrawCentredEllipse(dc, x, y, r / 8, r / 8);
    // The labelled ticks sit one degree past each tenth, so that their
    // labels count the degrees from the top of the dial.
    int label = 90;
    for (int a = 0; a < 360; ++a) {
        if (a % 10 == 1) {
            DrawRadial(dc, x, y, r - r / 10, r, a);
            if (label == 360)
                label = 0;
            const QPoint at = DialPoint(x, y, r - r / 5, a);
            DrawCentredText(dc, at.x(), at.y(), QString::number(a > 90 && a < 270 ? 360 - label : label));
            label += 10;
            if (label > 360)
                label = 10;
        } else {
            DrawRadial(dc, x, y, r - r / 15, r, a);
        }
        if (a % 90 == 0) {
            const QPoint at = DialPoint(x, y, r - r / 3, a);
            DrawCentredText(dc, at.x(), at.y(), Word(a));
        }
    }
    const Pen oldPen = dc.SelectObject(NeedlePen());
    DrawRadial(dc, x, y, 0, r, int(std::lround(value)) + 1 - 90);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldFont);
}
