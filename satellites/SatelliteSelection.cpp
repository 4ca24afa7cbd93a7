// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteSelection.h"

#include "app/NumberFields.h"

void SatelliteSelection::Choose(const QString &listLine)
{
    const QString line = listLine.left(LineLength);
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    SatelliteName = tab < 0 ? QString() : line.left(tab).left(NameLength);
    // Without a TAB the number starts one character in, as when the TAB
    // stood first.
    QString number = line.mid(tab < 0 ? 1 : tab + 1);
    SatelliteLongitude = ParseRealField(number).Value;
}
