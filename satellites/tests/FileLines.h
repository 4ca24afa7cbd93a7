// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Standort.h"
#include "orbits/SatelliteListEntry.h"
#include "satellites/SatelliteLine.h"

#include <QStringList>

#include <vector>

// The texts of lines read from a satellite file.
inline QStringList Texts(const std::vector<SatelliteListLine> &lines)
{
    QStringList texts;
    for (const SatelliteListLine &line : lines)
        texts << QString::fromStdString(line.Text);
    return texts;
}

// The list window's line for one line of the file, read as the window reads it.
inline QString ListLine(const QString &fileLine, const Standort &place)
{
    return FormatSatelliteLine(SatelliteListEntry::Read(fileLine.toStdString()), place);
}
