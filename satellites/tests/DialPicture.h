// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "testsupport/PageCheck.h"
#include "platform/DeviceContext.h"

#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <functional>
#include <vector>

// A word drawn on a PDF page and where it stands, in device pixels.
struct PlacedWord
{
    QString Text;
    QPointF Centre;
};

using Drawing = std::function<void(DeviceContext &)>;

// Runs `draw` on a white screen-like picture of `size` pixels.
inline QImage DrawnPicture(const Drawing &draw, QSize size = QSize(400, 400))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    DeviceContext dc(painter, DeviceInfo::ForDisplay(image));
    draw(dc);
    return image;
}

// Runs `draw` on a PDF page of 96 units an inch, so that a unit is a
// screen pixel, and reads back the words with their places. Letters and
// digits that nearly touch come back as one word ("West90"); such a word
// is split, each piece placed by its share of the (fixed-pitch) word.
inline std::vector<PlacedWord> DrawnWords(const Drawing &draw)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("zeichnung.pdf");
    {
        QPdfWriter writer(path);
        writer.setResolution(96);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter painter(&writer);
        DeviceContext dc(painter, DeviceInfo::ForDisplay(writer));
        draw(dc);
    }
    const QString html = RunTool("pdftotext", {"-bbox", path, "-"});
    const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<PlacedWord> words;
    constexpr double PixelsPerPoint = 96.0 / 72.0;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        const double left = m.captured(1).toDouble();
        const double right = m.captured(3).toDouble();
        const double y = (m.captured(2).toDouble() + m.captured(4).toDouble()) / 2;
        const QString text = m.captured(5);
        static const QRegularExpression piece(R"(\d+|\D+)");
        for (auto p = piece.globalMatch(text); p.hasNext();) {
            const auto part = p.next();
            const double middle = part.capturedStart() + part.capturedLength() / 2.0;
            const double x = left + (right - left) * middle / text.size();
            words.push_back({part.captured(), QPointF(x, y) * PixelsPerPoint});
        }
    }
    return words;
}

// Whether a red pixel lies within one pixel of `point`.
inline bool RedNear(const QImage &image, QPoint point)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const QPoint p = point + QPoint(dx, dy);
            if (image.rect().contains(p) && image.pixel(p) == qRgb(255, 0, 0))
                return true;
        }
    return false;
}

// The point at `distance` from `centre` in the screen direction `degrees`
// (0 right, 90 down, 270 up).
inline QPoint Towards(QPoint centre, double distance, double degrees)
{
    const double radians = degrees * 3.14159265358979323846 / 180.0;
    return centre + QPoint(int(std::lround(distance * std::cos(radians))), int(std::lround(distance * std::sin(radians))));
}
