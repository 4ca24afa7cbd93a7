// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DeviceContext.h"

#include <QImage>
#include <QPainter>

// A device context of the screen outside any paint, for measuring text
// (a window's character size at construction). It draws on nothing.
class ScreenContext
{
public:
    ScreenContext();

    DeviceContext &DC() { return Context; }

private:
    QImage Surface;
    QPainter Paint;
    DeviceContext Context;
};
