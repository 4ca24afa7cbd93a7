// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/DialDrawing.h"

#include "app/CoordinateTexts.h"
#include "platform/DeviceContext.h"

#include <QRect>

#include <cmath>

// Places text, ellipses and rays about a centre point for the dials, and supplies their font and
// needle pen. DrawRadial takes both of its ends from DialPoint, so ticks and needle follow the
// same angles and rounding as the labels set with it.
void DrawCentredText(DeviceContext &dc, int x, int y, const QString &text)
{
    const QSize extent = dc.GetTextExtent(text);
    const QRect box(x - extent.width(), y - extent.height() / 2, 2 * extent.width(), extent.height());
    dc.DrawText(text, box, TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine);
}

void DrawCentredEllipse(DeviceContext &dc, int x, int y, int width, int height)
{
    dc.Ellipse(x - width / 2, y - height / 2, x + width / 2, y + height / 2);
}

QPoint DialPoint(int x, int y, int distance, int angle)
{
    // Rounded rather than cut, which would pull points toward the centre: distance 100 at 45
    // degrees gives 70.71, so 71 right and 71 down.
    return QPoint(x + int(std::lround(distance * CosDegrees(angle))),
                  y + int(std::lround(distance * SinDegrees(angle))));
}

void DrawRadial(DeviceContext &dc, int x, int y, int from, int to, int angle)
{
    const QPoint start = DialPoint(x, y, from, angle);
    const QPoint end = DialPoint(x, y, to, angle);
    dc.MoveTo(start.x(), start.y());
    dc.LineTo(end.x(), end.y());
}

Font DialFont(int radius)
{
    Font font;
    font.FaceName = QStringLiteral("Courier New");
    // Whole-number division: a radius of 100 gives 8.
    font.Height = radius / 12;
    font.Weight = 700;
    return font;
}

Pen NeedlePen()
{
    return {PenStyle::Solid, 1, QColor(255, 0, 0)};
}
