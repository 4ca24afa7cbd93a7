// The satellite list file and the readers behind its lines: any bytes give
// lines within the line limit, every line formats into a list line within
// the list's width, a satellite chosen from it keeps to the name's room,
// and a number the strict reading accepts is a finite value.
#include "fuzz/FuzzInput.h"

#include "app/Standort.h"
#include "satellites/SatelliteFile.h"
#include "satellites/SatelliteLine.h"
#include "satellites/SatelliteSelection.h"
#include "satellites/StrictNumber.h"

#include <QBuffer>

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = FuzzBytes(data, size);
    if (bytes.size() > SatelliteFile::MaxFileSize)
        return 0;
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const SatelliteFile::Contents file = SatelliteFile::ReadOpened(device, bytes.size());
    FUZZ_REQUIRE(file.State == SatelliteFile::Status::Read);
    const Standort place;
    for (const QString &line : file.Lines) {
        FUZZ_REQUIRE(line.size() <= SatelliteFile::MaxLineLength && !line.contains(QLatin1Char('\n')));
        const QString listLine = FormatSatelliteLine(line, place);
        FUZZ_REQUIRE(listLine.startsWith(QLatin1String("  ")) && listLine.size() <= 100);
        SatelliteSelection selection;
        selection.Choose(line);
        FUZZ_REQUIRE(selection.SatelliteName.size() <= SatelliteSelection::NameLength);
        FUZZ_REQUIRE(std::isfinite(selection.SatelliteLongitude));
        const qsizetype tab = line.lastIndexOf(QLatin1Char('\t'));
        if (const std::optional<double> number = StrictNumber(QStringView(line).mid(tab + 1)))
            FUZZ_REQUIRE(std::isfinite(*number));
    }
    return 0;
}
