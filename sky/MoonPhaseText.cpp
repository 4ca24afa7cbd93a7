// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/MoonPhaseText.h"

QString MoonPhaseText(bool waxing, int daysToEvent)
{
    if (daysToEvent == 0)
        return waxing ? QStringLiteral("Es ist Vollmond.") : QStringLiteral("Neumond.");
    return QString::number(daysToEvent) + (daysToEvent == 1 ? QStringLiteral(" Tag bis ") : QStringLiteral(" Tage bis "))
        + (waxing ? QStringLiteral("Vollmond") : QStringLiteral("Neumond"));
}
