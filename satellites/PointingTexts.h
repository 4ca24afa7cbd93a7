// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The direction and elevation of a satellite as its windows write them.
// `azimuth` is from north through east (the chart's), so azimuth - 180 is
// the engine's direction from south, west positive: "3.79° Ost " east of
// south, "0.00° West" due south.
QString DirectionText(double azimuth);
// "34.60°"; below the horizon with its sign.
QString ElevationText(double elevation);
// The character column of the values beside `labels`: `column`, or the
// length of the longest label where one reaches it (labels end in a blank,
// as "Richtung: " does, so that the value stands apart).
int ValueColumnFor(const QStringList &labels, int column);
