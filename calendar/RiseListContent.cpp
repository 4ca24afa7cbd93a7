// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/RiseListContent.h"

#include "app/CoordinateTexts.h"
#include "app/NumberFields.h"
#include "calendar/HorizonFooter.h"
#include "dish/HorizonDayText.h"
#include "kosmolib.h"
#include "platform/InterfaceTexts.h"
#include "profile/CodePage.h"
#include "text/EngineWords.h"

#include <QCoreApplication>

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

QString Translated(const char *text)
{
    return QCoreApplication::translate("RiseListContent", text);
}

}

RiseListContent::RiseListContent(int day, int month, int year, int count, double zone, int twilightKind,
                                 const Standort &place, const HorizonProfile &profile)
    : Day(day), Month(month), Year(year), Count(count), Zone(zone), TwilightKind(twilightKind), Place(place),
      Profile(profile)
{
}

RiseListContent RiseListContent::FromRequest(const RiseListRequest &request, const Standort &place,
                                             const HorizonProfile &profile)
{
    return RiseListContent(WholeNumber(request.Day), WholeNumber(request.Month), WholeNumber(request.Year),
                           WholeNumber(request.Count), RealNumber(request.Zone), request.TwilightKind(), place, profile);
}

QStringList RiseListContent::HeaderLines()
{
    return {Translated(QT_TRANSLATE_NOOP("RiseListContent",
                "     Datum            Mond                Sonne           Dämmerung")),
            Translated(QT_TRANSLATE_NOOP("RiseListContent",
                "                Auf-/Untergang/Phase  Auf-/Untergang     Ende/Anfang"))};
}

void RiseListContent::Fill(const LineSink &addLine, const StepSink &step, const LineSink &engineLine) const
{
    RISE_INIT(static_cast<unsigned char>(TwilightKind + 1));
    RISE_SET_BREITE(Place.Breite);
    RISE_SET_LAENGE(Place.Laenge);
    RISE_SET_TIME(0.0);
    RISE_SET_ZEITZONE(Zone);
    RISE_SET_TMJ(Day, Month, Year);
    RISE_CALCULATE();
    const InterfaceLanguage language = ShownLanguage();
    const HorizonPlace where{Place.Breite, Place.Laenge, Zone};
    HorizonDate date{Day, Month, Year};
    for (int i = 1; i <= Count; ++i) {
        if (step)
            step((i - 1) % CursorSteps);
        const QString line = CodePage::FromWindows1252(QByteArray(RISE_GET_LINE()));
        addLine(QString::fromStdString(RiseListLine(line.toStdString(), language)));
        if (engineLine)
            engineLine(line);
        if (!Profile.Flat())
            addLine(QString::fromStdString(HorizonListLine(HorizonDayTimesOf(where, date, Profile), language)));
        date = NextEngineDate(date);
        RISE_INC();
        RISE_CALCULATE();
    }
    for (const QString &line : FooterLines())
        addLine(line);
    if (!Profile.Flat())
        addLine(HorizonFooterLine(Profile));
}

QStringList RiseListContent::FooterLines() const
{
    return {QStringLiteral(" "),
            ZoneLine(Zone),
            LongitudeLine(Place.Laenge),
            LatitudeLine(Place.Breite),
            PlaceNameLine(Place.Ort),
            Translated(QT_TRANSLATE_NOOP("RiseListContent", "  Angaben für %1 Dämmerung")).arg(TwilightWord(TwilightKind))};
}
