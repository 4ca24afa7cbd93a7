// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyTexts.h"

#include "app/CoordinateTexts.h"
#include "sky/MoonPhaseText.h"
#include "sky/SkyChart.h"

#include <QCoreApplication>

// Turns the state of a chart into display lines, so that screen and paper show the same words.
// Nothing is calculated here, so the chart has to be calculated before its lines are asked for.
// Labels are translated on each call.
QString DateTimeLine(const SkyChart &chart)
{
    // The two-text form of arg() fills both places in one pass, so a percent sign in the date text
    // cannot be taken for a place.
    return QCoreApplication::translate("SkyTexts", "Datum: %1     Zeit: %2").arg(chart.DateText(), chart.TimeText());
}

std::array<LabelledValue, 3> PositionLines(const SkyChart &chart)
{
    return {{
        {QCoreApplication::translate("SkyTexts", "Länge:  "), LongitudeText(chart.Longitude())},
        {QCoreApplication::translate("SkyTexts", "Breite: "), LatitudeText(chart.Latitude())},
        {QCoreApplication::translate("SkyTexts", "Zeitzone: "), TimeZoneText(chart.Zone())},
    }};
}

std::array<LabelledValue, 4> RiseSetLines(const ChartSun &sun, const ChartMoon &moon)
{
    // Callers draw the rows in this order.
    return {{
        {QCoreApplication::translate("SkyTexts", "Sonnenaufgang: "), sun.RisingText},
        {QCoreApplication::translate("SkyTexts", "Sonnenuntergang: "), sun.SettingText},
        {QCoreApplication::translate("SkyTexts", "Mondaufgang: "), moon.RisingText},
        {QCoreApplication::translate("SkyTexts", "Monduntergang: "), moon.SettingText},
    }};
}

QString MoonPhaseLine(const SkyChart &chart)
{
    return MoonPhaseText(chart.Moon().Waxing, chart.Moon().DaysToEvent);
}
