#include "satellites/SatelliteListContent.h"

#include "app/Standort.h"
#include "dish/SatelliteView.h"
#include "satellites/SatelliteLine.h"
#include "satellites/StrictNumber.h"

#include <cmath>

namespace {

QString Magnitude(double value)
{
    return QStringLiteral("%1").arg(std::abs(value), 4, 'f', 2);
}

}

namespace SatelliteListContent
{

QStringList SatelliteLines(const QStringList &fileLines, const Standort &place)
{
    QStringList lines;
    for (const QString &line : fileLines)
        lines << FormatSatelliteLine(line, place);
    return lines;
}

QStringList PlaceLines(const Standort &place)
{
    return {
        QStringLiteral(" "),
        QStringLiteral("  Länge    = ") + Magnitude(place.Laenge)
            + (place.Laenge > 0 ? QStringLiteral(" West") : QStringLiteral(" Ost")),
        QStringLiteral("  Breite   = ") + Magnitude(place.Breite)
            + (place.Breite > 0 ? QStringLiteral(" Nord") : QStringLiteral(" Süd")),
        QStringLiteral("  Ort      = ") + place.Ort,
    };
}

int FirstVisibleLine(const QStringList &fileLines, const Standort &place)
{
    for (qsizetype i = 0; i < fileLines.size(); ++i) {
        const QString &line = fileLines[i];
        const qsizetype tab = line.lastIndexOf(QLatin1Char('\t'));
        if (tab < 0)
            continue;
        const std::optional<double> longitude = StrictNumber(QStringView(line).mid(tab + 1));
        if (longitude && SatelliteView::Compute(place.Breite, place.Laenge, *longitude).Visible)
            return int(i);
    }
    return -1;
}

}
