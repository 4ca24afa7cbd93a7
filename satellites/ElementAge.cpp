// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/ElementAge.h"

#include "elementstore/ElementStore.h"

#include <QCoreApplication>
#include <QTimeZone>

#include <algorithm>
#include <cmath>

namespace {

// Turns the newest epoch in the element store beside a satellite list into a warning line, or into
// an empty string when there is nothing to warn about. Epochs are Julian dates counted in days
// while Qt counts milliseconds from the start of 1970 UTC, so these two constants convert the
// current time one way and the epoch back the other way.
constexpr double UnixEpochJulianDate = 2440587.5;
constexpr double MillisecondsPerDay = 86400000.0;

}

QString ElementAge::Line(const QString &satelliteFile, const QDateTime &utcNow)
{
    const std::optional<ElementSetList> store =
        ElementStore::Read(ElementStore::BesideList(satelliteFile.toStdString()));
    if (!store || store->Sets.empty())
        return QString();
    double newest = store->Sets.front().EpochJulianDate;
    for (const ElementSet &set : store->Sets)
        newest = std::max(newest, set.EpochJulianDate);
    const double now = UnixEpochJulianDate + double(utcNow.toMSecsSinceEpoch()) / MillisecondsPerDay;
    // Only full days count: at 30.9 days the age is 30 and no line appears, from 31.0 on it does.
    const int days = static_cast<int>(std::floor(now - newest));
    if (days <= OldAfterDays)
        return QString();
    const QDate epoch = QDateTime::fromMSecsSinceEpoch(
                            static_cast<qint64>(std::llround((newest - UnixEpochJulianDate) * MillisecondsPerDay)),
                            QTimeZone::utc())
                            .date();
    return QCoreApplication::translate("ElementAge", "  Bahnelemente vom %1, %2 Tage alt: die Positionen können "
                                                     "abweichen.")
        .arg(epoch.toString(QCoreApplication::translate("ElementAge", "dd.MM.yyyy")))
        .arg(days);
}
