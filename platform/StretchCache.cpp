// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/StretchCache.h"

// Returns the stored copy of a bitmap at the wanted size, or stretches it anew and drops the
// oldest entry beyond the capacity.
const QImage &StretchCache::Stretched(const QImage &bitmap, QSize size)
{
    for (auto entry = Entries.begin(); entry != Entries.end(); ++entry) {
        if (entry->Key == bitmap.cacheKey() && entry->Picture.size() == size) {
            // Relinks the node without copying the picture and makes it the last to be dropped.
            Entries.splice(Entries.begin(), Entries, entry);
            return Entries.front().Picture;
        }
    }
    QImage picture =
        bitmap.convertToFormat(QImage::Format_RGB32).scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    Entries.push_front({bitmap.cacheKey(), std::move(picture)});
    if (Entries.size() > Capacity)
        Entries.pop_back();
    return Entries.front().Picture;
}
