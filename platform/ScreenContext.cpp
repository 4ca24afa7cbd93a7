// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ScreenContext.h"

#include <QGuiApplication>
#include <QScreen>

namespace
{
// Describes the primary screen to a device context that paints on a one-pixel image, enough for
// measuring text.
DeviceInfo ScreenDevice()
{
    DeviceInfo info;
    info.Kind = DeviceInfo::Technology::RasterDisplay;
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        info.Pixels = screen->size();
        info.Millimetres = screen->physicalSize().toSize();
        info.DotsPerInch = int(screen->logicalDotsPerInchX());
    }
    return info;
}
}

// Members initialise in declaration order: the painter needs the image, the context needs the
// painter.
ScreenContext::ScreenContext()
    : Surface(1, 1, QImage::Format_RGB32), Paint(&Surface), Context(Paint, ScreenDevice())
{
}
