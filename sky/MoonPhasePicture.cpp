// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/MoonPhasePicture.h"

#include "platform/BitmapDrawing.h"

#include <QImage>

#include <algorithm>

namespace {

// Turns the moon's phase into the number of a bitmap in the program's resources and draws it.
constexpr int LastDay = 14;
constexpr int Waxing = 1000;
constexpr int Waning = 2000;

}

int MoonPhasePicture(bool waxing, int days)
{
    // Fifteen days before new moon give 2000 + 14 = 2014, the same picture as fourteen days.
    return (waxing ? Waxing : Waning) + std::min(days, LastDay);
}

void DrawMoonPhase(DeviceContext &dc, int x, int y, bool waxing, int days)
{
    const QImage picture(QStringLiteral(":/sky/%1.bmp").arg(MoonPhasePicture(waxing, days)));
    DrawBitmapAt(dc, x, y, picture);
}
