// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QString>

// A satellite list made from element sets (the list update keeps them as
// the element store beside the list) gives positions that drift away as
// the sets age. Beyond OldAfterDays the list window says so: the line
// "  Bahnelemente vom 15.03.2025, 296 Tage alt: die Positionen können
// abweichen." for the newest set of the store beside `satelliteFile`, in
// the interface's language; empty when there is no such store or its sets
// are young enough.
namespace ElementAge
{
constexpr int OldAfterDays = 30;

QString Line(const QString &satelliteFile, const QDateTime &utcNow);
}
