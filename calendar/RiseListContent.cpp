// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/RiseListContent.h"

#include "kosmolib.h"
#include "app/NumberFields.h"
#include "profile/CodePage.h"

#include <cmath>

namespace {

// The validators have checked the texts; a text that still fails gives 0.
int WholeNumber(const QString &text)
{
    QString field = text;
    return ParseIntField(field).Value;
}

double RealNumber(const QString &text)
{
    QString field = text;
    return ParseRealField(field).Value;
}

QString ZoneLine(double zone)
{
    const double hours = std::fabs(zone);
    return QStringLiteral("  Zeitzone = UTC ") + (zone < 0 ? QStringLiteral("minus ") : QStringLiteral("plus "))
        + QString::asprintf("%2.1f", hours) + (hours == 1.0 ? QStringLiteral(" Stunde") : QStringLiteral(" Stunden"));
}

QString LaengeLine(double laenge)
{
    return QStringLiteral("  Länge    = ") + QString::asprintf("%4.2f", std::fabs(laenge))
        + (laenge > 0 ? QStringLiteral(" West") : QStringLiteral(" Ost"));
}

QString BreiteLine(double breite)
{
    return QStringLiteral("  Breite   = ") + QString::asprintf("%4.2f", std::fabs(breite))
        + (breite > 0 ? QStringLiteral(" Nord") : QStringLiteral(" Süd"));
}

}

RiseListContent::RiseListContent(int day, int month, int year, int count, double zone, int twilightKind,
                                 const Standort &place)
    : Day(day), Month(month), Year(year), Count(count), Zone(zone), TwilightKind(twilightKind), Place(place)
{
}

RiseListContent RiseListContent::FromRequest(const RiseListRequest &request, const Standort &place)
{
    return RiseListContent(WholeNumber(request.Day), WholeNumber(request.Month), WholeNumber(request.Year),
                           WholeNumber(request.Count), RealNumber(request.Zone), request.TwilightKind(), place);
}

QStringList RiseListContent::HeaderLines()
{
    return {QStringLiteral("     Datum            Mond                Sonne           Dämmerung"),
            QStringLiteral("                Auf-/Untergang/Phase  Auf-/Untergang     Ende/Anfang")};
}

void RiseListContent::Fill(const LineSink &addLine, const StepSink &step) const
{
    RISE_INIT(static_cast<unsigned char>(TwilightKind + 1));
    RISE_SET_BREITE(Place.Breite);
    RISE_SET_LAENGE(Place.Laenge);
    RISE_SET_TIME(0.0);
    RISE_SET_ZEITZONE(Zone);
    RISE_SET_TMJ(Day, Month, Year);
    RISE_CALCULATE();
    for (int i = 1; i <= Count; ++i) {
        if (step)
            step((i - 1) % CursorSteps);
        addLine(CodePage::FromWindows1252(QByteArray(RISE_GET_LINE())));
        RISE_INC();
        RISE_CALCULATE();
    }
    for (const QString &line : FooterLines())
        addLine(line);
}

QStringList RiseListContent::FooterLines() const
{
    return {QStringLiteral(" "),
            ZoneLine(Zone),
            LaengeLine(Place.Laenge),
            BreiteLine(Place.Breite),
            QStringLiteral("  Ort      = ") + Place.Ort,
            QStringLiteral("  Angaben für ") + TwilightWord(TwilightKind) + QStringLiteral(" Dämmerung")};
}
