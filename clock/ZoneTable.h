// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// One row of a time-zone table of the system (zone1970.tab, zone.tab): a
// region of the time-zone database and the place that stands for it.
struct ZoneSite
{
    QString Name;         // "Europe/Vienna"
    double Latitude = 0;  // degrees, positive north
    double LongitudeEast = 0; // degrees, positive EAST, as the tables give it
};

// The tables the regions of places are found in: zone1970.tab, with one
// region for all countries whose clocks agree since 1970, and zone.tab,
// with each country's own region (Iceland's Atlantic/Reykjavik, which
// zone1970.tab lists under Africa/Abidjan).
QStringList DefaultZoneTables();

struct ZoneTables
{
    QList<ZoneSite> Sites; // every region once, in the order first met
    QString Failed;        // the first table that could not be read; empty when all were
};

// The rows of the tables at `paths`, a region named in several tables
// taken from the first. A table that is missing, not a regular file,
// larger than a table can be or unreadable is skipped and named in Failed.
ZoneTables ReadZoneTables(const QStringList &paths);

// The rows of one table's text: lines "codes TAB coordinates TAB name
// [TAB comment]", coordinates in ISO 6709 (+DDMM+DDDMM or
// +DDMMSS+DDDMMSS); comment lines ("#"), empty lines and lines that are
// not such a row are passed over.
QList<ZoneSite> ParseZoneTable(const QByteArray &text);

// The region names of the sites, sorted.
QStringList RegionNames(const QList<ZoneSite> &sites);
