// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteListCsvText.h"

#include "app/Standort.h"
#include "dish/SatelliteCsv.h"
#include "dish/SatelliteView.h"
#include "platform/InterfaceTexts.h"
#include "text/CsvWriter.h"

// Writes the satellite list as CSV in the shown language, which decides the separator, the header
// and the rows. The values are computed anew from the file lines, so no text of the list window is
// parsed back.
QByteArray SatelliteListCsvText(const std::vector<SatelliteListLine> &fileLines, const Standort &place)
{
    const InterfaceLanguage language = ShownLanguage();
    CsvWriter csv(CsvWriter::SeparatorFor(language));
    csv.AddRow(SatelliteCsv::Header(language));
    for (const SatelliteListEntry &entry : ListedSatellites(fileLines)) {
        const SatelliteView view = SatelliteView::Compute(place.Breite, place.Laenge, entry.Longitude);
        csv.AddRow(SatelliteCsv::Row(entry.Name, view, language));
    }
    return QByteArray::fromStdString(csv.Text());
}
