// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QSize>

#include <cstddef>
#include <list>

// The last stretched copies of bitmaps, newest first: a window that draws
// a bitmap stretched over its client area keeps one, so that a repaint at
// an unchanged size (or at the size before) does not stretch again.
class StretchCache
{
public:
    // `bitmap` stretched to `size`, smoothly, as an RGB32 picture.
    const QImage &Stretched(const QImage &bitmap, QSize size);

private:
    struct Entry
    {
        qint64 Key;
        QImage Picture;
    };
    static constexpr std::size_t Capacity = 2;
    std::list<Entry> Entries;
};
