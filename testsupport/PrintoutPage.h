// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DeviceContext.h"
#include "platform/Printout.h"

#include <QImage>
#include <QPainter>

// A raster printer's page of `size` pixels at 96 dpi.
inline DeviceInfo PrinterPage(QSize size)
{
    DeviceInfo info;
    info.Kind = DeviceInfo::Technology::RasterPrinter;
    info.Pixels = size;
    return info;
}

// Page `page` of `printout` drawn on a white raster page of `size` pixels,
// after SetPrintParams for that page size when `setParams` is true.
inline QImage RenderPage(Printout &printout, int page, QSize size, bool setParams = true)
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    DeviceContext dc(painter, PrinterPage(size));
    if (setParams)
        printout.SetPrintParams(dc, size);
    printout.PrintPage(dc, page, picture.rect());
    return picture;
}
