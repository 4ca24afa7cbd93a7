// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Pages of a printout written to PDF, and pixels of a rendered picture.

#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>


inline QString RunTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

inline int PdfPageCount(const QString &path)
{
    const QRegularExpression pages(R"(Pages:\s+(\d+))");
    const auto match = pages.match(RunTool("pdfinfo", { path }));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

// The text of each page, in reading order.
inline QStringList PdfPageTexts(const QString &path)
{
    QStringList pages = RunTool("pdftotext", { "-layout", path, "-" }).split('\f');
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

inline int CountPixels(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == colour;
    return count;
}
