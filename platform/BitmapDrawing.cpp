// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BitmapDrawing.h"

#include "platform/DeviceContext.h"
#include "platform/StretchCache.h"

#include <QPainter>

void DrawBitmapStretched(DeviceContext &dc, int left, int top, int right, int bottom, const QImage &bitmap,
                         StretchCache &cache)
{
    // A mapping that flips an axis gives a negative width or height; normalizing comes before the
    // empty test, which would otherwise drop such a rectangle.
    const QRect target = dc.LPtoDP(QRect(left, top, right - left, bottom - top)).normalized();
    if (bitmap.isNull() || target.isEmpty())
        return;
    QPainter &painter = dc.Painter();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // A printer gets the unscaled bitmap and the painter stretches it, bypassing the cache; a
    // display draws the cached picture, already at target size.
    if (dc.IsPrinter())
        painter.drawImage(target, bitmap);
    else
        painter.drawImage(target.topLeft(), cache.Stretched(bitmap, target.size()));
    painter.restore();
}

void DrawBitmapAt(DeviceContext &dc, int x, int y, const QImage &bitmap)
{
    if (bitmap.isNull())
        return;
    QPainter &painter = dc.Painter();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Only the corner is converted to device units; the bitmap's size is not.
    painter.drawImage(dc.LPtoDP(QPoint(x, y)), bitmap);
    painter.restore();
}
