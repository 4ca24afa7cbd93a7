// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BitmapDrawing.h"

#include "platform/DeviceContext.h"

#include <QPainter>

#include <list>

namespace
{
// The last few stretched copies, newest first. Map windows of different
// sizes each find theirs here while they repaint.
class StretchCache
{
public:
    const QImage &Stretched(const QImage &bitmap, QSize size)
    {
        for (auto entry = Entries.begin(); entry != Entries.end(); ++entry) {
            if (entry->Key == bitmap.cacheKey() && entry->Picture.size() == size) {
                Entries.splice(Entries.begin(), Entries, entry);
                return Entries.front().Picture;
            }
        }
        QImage picture = bitmap.convertToFormat(QImage::Format_RGB32)
                             .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        Entries.push_front({ bitmap.cacheKey(), std::move(picture) });
        if (Entries.size() > Capacity)
            Entries.pop_back();
        return Entries.front().Picture;
    }

private:
    struct Entry
    {
        qint64 Key;
        QImage Picture;
    };
    static constexpr std::size_t Capacity = 4;
    std::list<Entry> Entries;
};

StretchCache &Cache()
{
    static StretchCache cache;
    return cache;
}
}

void DrawBitmapStretched(DeviceContext &dc, int left, int top, int right, int bottom, const QImage &bitmap)
{
    const QRect target = dc.LPtoDP(QRect(left, top, right - left, bottom - top)).normalized();
    if (bitmap.isNull() || target.isEmpty())
        return;
    QPainter &painter = dc.Painter();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (dc.IsPrinter())
        painter.drawImage(target, bitmap);
    else
        painter.drawImage(target.topLeft(), Cache().Stretched(bitmap, target.size()));
    painter.restore();
}

void DrawBitmapAt(DeviceContext &dc, int x, int y, const QImage &bitmap)
{
    if (bitmap.isNull())
        return;
    QPainter &painter = dc.Painter();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.drawImage(dc.LPtoDP(QPoint(x, y)), bitmap);
    painter.restore();
}
