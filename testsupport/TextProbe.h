// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DeviceContext.h"

#include <QImage>
#include <QPainter>
#include <QString>

// Whether `picture` shows `text` in `font` with its top-left corner at `at`
// on `background`: the text is drawn the same way on a clean copy and the
// box it covers must match pixel for pixel (an empty text: the box of one
// blank must show nothing but the background).
inline bool ShowsTextAt(const QImage &picture, QPoint at, const QString &text, const QColor &background,
                        const Font &font = Font::DeviceDefault())
{
    QImage reference(picture.size(), QImage::Format_RGB32);
    reference.fill(background);
    QRect box;
    {
        QPainter painter(&reference);
        DeviceContext dc(painter, DeviceInfo::ForDisplay(reference));
        dc.SelectObject(font);
        dc.SetBkMode(BackgroundMode::Transparent);
        dc.TextOut(at.x(), at.y(), text);
        box = QRect(at, dc.GetTextExtent(text.isEmpty() ? QStringLiteral("  ") : text));
    }
    const QImage shown = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (shown.pixel(x, y) != reference.pixel(x, y))
                return false;
    return true;
}
