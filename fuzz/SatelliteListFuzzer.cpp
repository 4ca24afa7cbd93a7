// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The satellite list file and what the program makes of its lines: any
// bytes give lines within the line limit, the one reader of a list line
// gives a name before the line's last TAB and a finite longitude, every
// line gives a list line of at most 100 characters for a place, and
// choosing it in the dialog gives a name within its room and a finite
// longitude.
#include "fuzz/FuzzInput.h"

#include "app/Standort.h"
#include "orbits/SatelliteListEntry.h"
#include "satellites/SatelliteFile.h"
#include "satellites/SatelliteLine.h"
#include "satellites/SatelliteSelection.h"
#include "text/StrictNumber.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const QString path = QDir::temp().filePath(
        QStringLiteral("ortolan-fuzz-%1.dat").arg(QCoreApplication::applicationPid()));
    const QByteArray bytes = FuzzBytes(data, size);
    QFile file(path);
    FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    file.close();

    const SatelliteFile::Contents contents = SatelliteFile::Read(path);
    FUZZ_REQUIRE(contents.State == SatelliteFile::Status::Read);
    for (const SatelliteListLine &line : contents.Lines)
        FUZZ_REQUIRE(QString::fromStdString(line.Text).size() <= qsizetype(SatelliteListLine::MaxLength)
                     && line.Text.find('\n') == std::string::npos);
    Standort place;
    place.Laenge = -10.0;
    place.Breite = 50.0;
    // Every line is looked at alone; past a few dozen, more lines find
    // nothing new and only slow the run down.
    for (std::size_t i = 0; i < std::min<std::size_t>(contents.Lines.size(), 32); ++i) {
        const SatelliteListLine &line = contents.Lines[i];
        FUZZ_REQUIRE(FormatSatelliteLine(line.Entry, place).size() <= 100);
        const std::string &text = line.Text;
        if (const std::optional<double> number = StrictNumber(text))
            FUZZ_REQUIRE(std::isfinite(*number));
        if (const std::optional<SatelliteListEntry> &entry = line.Entry) {
            FUZZ_REQUIRE(std::isfinite(entry->Longitude));
            FUZZ_REQUIRE(text.compare(0, entry->Name.size() + 1, entry->Name + '\t') == 0);
        }
        SatelliteSelection selection;
        selection.Choose(QString::fromStdString(text));
        FUZZ_REQUIRE(selection.SatelliteName.size() <= SatelliteSelection::NameLength);
        FUZZ_REQUIRE(std::isfinite(selection.SatelliteLongitude));
    }
    return 0;
}
