// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The satellite last chosen in the satellite dialog's list; the program
// keeps one from one dialog to the next. Empty name and longitude 0 until the first choice.
struct SatelliteSelection
{
    static constexpr int NameLength = 40;
    // Of a list line only this much is looked at.
    static constexpr int LineLength = 99;

    QString SatelliteName;
    double SatelliteLongitude = 0.0; // degrees, west positive

    // Takes what choosing the line gives (SatelliteListEntry::Chosen: the
    // name before the line's first TAB and the longitude after it, read
    // like a dialog field), of the line's first LineLength characters.
    void Choose(const QString &listLine);
};
