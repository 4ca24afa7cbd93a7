// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/DirectionDial.h"

#include "platform/DeviceContext.h"
#include "satellites/DialDrawing.h"

#include <QCoreApplication>
#include <algorithm>
#include <cmath>

namespace {

// The word at the dial angles 0, 90, 180 and 270, as written in German.
const char *GermanWord(int angle)
{
    switch (angle) {
    case 0: return QT_TRANSLATE_NOOP("DirectionDial", "West");
    case 90: return QT_TRANSLATE_NOOP("DirectionDial", "Nord");
    case 180: return QT_TRANSLATE_NOOP("DirectionDial", "Ost");
    case 270: return QT_TRANSLATE_NOOP("DirectionDial", "Süd");
    default: return "";
    }
}

// The word at `angle` in the shown language, centred where the German word
// is, or as much nearer the centre as a word beside the degree labels (west
// and east) is wider than the German one, so that it keeps the German
// word's distance from their numbers.
void DrawWord(DeviceContext &dc, int x, int y, int r, int angle)
{
    const QString german = QString::fromUtf8(GermanWord(angle));
    const QString shown = QCoreApplication::translate("DirectionDial", GermanWord(angle));
    int radius = r - r / 3;
    if (angle == 0 || angle == 180)
        radius -= std::max(0, dc.GetTextExtent(shown).width() - dc.GetTextExtent(german).width()) / 2;
    const QPoint at = DialPoint(x, y, radius, angle);
    DrawCentredText(dc, at.x(), at.y(), shown);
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
        if (a % 90 == 0)
            DrawWord(dc, x, y, r, a);
    }
    const Pen oldPen = dc.SelectObject(NeedlePen());
    DrawRadial(dc, x, y, 0, r, int(std::lround(value)) + 1 - 90);
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldFont);
}
