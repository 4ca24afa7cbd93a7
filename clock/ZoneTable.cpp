// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ZoneTable.h"

#include "profile/OutsideFile.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <optional>

namespace
{
// Reads the system's zone tables into a list of region names with coordinates. ReadZoneTables goes
// through the paths in order, ParseZoneTable splits a table into lines, and ParseRow with Angle
// accepts or drops a single row. A bad row or an unreadable table is left out and the rest is
// still used.
constexpr qint64 MaxTableBytes = 1 << 20; // the system's tables hold some 30 KB
constexpr int MaxNameLength = 64;         // longest region name of the database: 30

// Degrees of one ISO 6709 part: sign, `degreeDigits` digits of degrees,
// two of minutes, optionally two of seconds.
std::optional<double> Angle(const QString &sign, const QString &digits, int degreeDigits, double limit)
{
    // The caller's pattern has ensured digits only, in the right number. "4813" with two degree
    // digits gives 48 + 13 / 60, about 48.22; "01620" with three gives 16 + 20 / 60, about 16.33.
    const int degrees = digits.left(degreeDigits).toInt();
    const int minutes = digits.mid(degreeDigits, 2).toInt();
    const int seconds = digits.size() > degreeDigits + 2 ? digits.mid(degreeDigits + 2, 2).toInt() : 0;
    const double value = degrees + minutes / 60.0 + seconds / 3600.0;
    // The limit applies to the whole value, so latitude "9000" passes and "9001" doesn't.
    if (minutes >= 60 || seconds >= 60 || value > limit)
        return std::nullopt;
    // The sign comes last so that minutes and seconds add to the size of a negative angle as well.
    return sign == QLatin1String("-") ? -value : value;
}

std::optional<ZoneSite> ParseRow(const QString &line)
{
    static const QRegularExpression coordinates(
        QStringLiteral("^([+-])(\\d{4}|\\d{6})([+-])(\\d{5}|\\d{7})$"));
    static const QRegularExpression name(QStringLiteral("^[A-Za-z0-9_+-]+(/[A-Za-z0-9_+-]+)*$"));
    const QStringList fields = line.split(QLatin1Char('\t'));
    // The count is tested first because fields 1 and 2 are read below; further fields are ignored.
    if (fields.size() < 3 || fields[2].size() > MaxNameLength || !name.match(fields[2]).hasMatch())
        return std::nullopt;
    const QRegularExpressionMatch place = coordinates.match(fields[1]);
    // Latitude and longitude carry seconds both or neither.
    if (!place.hasMatch() || (place.captured(2).size() == 6) != (place.captured(4).size() == 7))
        return std::nullopt;
    const std::optional<double> latitude = Angle(place.captured(1), place.captured(2), 2, 90);
    const std::optional<double> longitude = Angle(place.captured(3), place.captured(4), 3, 180);
    if (!latitude || !longitude)
        return std::nullopt;
    return ZoneSite{fields[2], *latitude, *longitude};
}
} // namespace

QStringList DefaultZoneTables()
{
    // The order matters: for a region in both tables, ReadZoneTables keeps the site from the
    // first.
    return {QStringLiteral("/usr/share/zoneinfo/zone1970.tab"), QStringLiteral("/usr/share/zoneinfo/zone.tab")};
}

QList<ZoneSite> ParseZoneTable(const QByteArray &text)
{
    QList<ZoneSite> sites;
    for (const QByteArray &raw : text.split('\n')) {
        // Trimming also removes the carriage return of a line that ends in "\r\n".
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (const std::optional<ZoneSite> site = ParseRow(line))
            sites << *site;
    }
    return sites;
}

ZoneTables ReadZoneTables(const QStringList &paths)
{
    ZoneTables tables;
    QSet<QString> known;
    for (const QString &path : paths) {
        const std::optional<QByteArray> bytes = ReadOutsideFile(path, MaxTableBytes);
        if (!bytes) {
            // Only the first path that fails is kept, and reading goes on with the next.
            if (tables.Failed.isEmpty())
                tables.Failed = path;
            continue;
        }
        for (const ZoneSite &site : ParseZoneTable(*bytes)) {
            // The first site of a name wins, within one table as well as across them.
            if (known.contains(site.Name))
                continue;
            known.insert(site.Name);
            tables.Sites << site;
        }
    }
    return tables;
}

QStringList RegionNames(const QList<ZoneSite> &sites)
{
    QStringList names;
    for (const ZoneSite &site : sites)
        names << site.Name;
    std::sort(names.begin(), names.end());
    return names;
}
