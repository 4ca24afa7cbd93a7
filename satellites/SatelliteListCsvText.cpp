// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteListCsvText.h"

#include "app/Standort.h"
#include "dish/CsvWriter.h"
#include "dish/SatelliteCsv.h"
#include "dish/SatelliteView.h"
#include "satellites/StrictNumber.h"

QByteArray SatelliteListCsvText(const QStringList &fileLines, const Standort &place)
{
    CsvWriter csv;
    csv.AddRow(SatelliteCsv::Header());
    for (const QString &line : fileLines) {
        const qsizetype tab = line.lastIndexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        const std::optional<double> longitude = StrictNumber(QStringView(line).mid(tab + 1));
        if (!longitude)
            continue;
        const SatelliteView view = SatelliteView::Compute(place.Breite, place.Laenge, *longitude);
        csv.AddRow(SatelliteCsv::Row(line.left(tab).toStdString(), view));
    }
    return QByteArray::fromStdString(csv.Text());
}
