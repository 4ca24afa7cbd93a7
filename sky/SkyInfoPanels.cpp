// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyInfoPanels.h"

#include "platform/DeviceContext.h"
#include "sky/MoonPhaseText.h"
#include "sky/SkyChart.h"
#include "sky/SkyTexts.h"

#include "kosmolib.h"

#include <array>
#include <cmath>

namespace {

constexpr int BarChars = 38;
constexpr int Hours = 24;
constexpr int TimeColumn = 27;
constexpr int FrameMargin = 5;
constexpr int TimesWidthChars = 24;
constexpr int TimesValueColumn = 18;
constexpr int DayLengthColumn = 10;
constexpr int NightLabelColumn = 18;
constexpr int NightLengthColumn = 30;

struct EventLabels
{
    const char *Sun;
    const char *Moon;
};

// Indexed by the event code of the engine, 1 .. 6.
constexpr std::array<EventLabels, 6> Labels = {{
    {"Zeit bis Sonnenuntergang", "Zeit bis Monduntergang"},
    {"Zeit seit Sonnenaufgang", "Zeit seit Mondaufgang"},
    {"Zeit bis Sonnenaufgang", "Zeit bis Mondaufgang"},
    {"Zeit seit Sonnenuntergang", "Zeit seit Monduntergang"},
    {"Polartag - es ist immer hell", "Mond immer zu sehen"},
    {"Polarnacht - es ist immer dunkel", "Mond geht nicht auf"},
}};

bool HasEventTime(int code)
{
    return code >= 1 && code <= 4;
}

QString HoursText(double hours)
{
    char buffer[16] = {};
    return QString::fromLatin1(TIME_TOA(hours, buffer, 0));
}

// The width of a bar of `hours` whole hours.
int BarWidth(double hours, int w)
{
    return int(std::trunc(hours)) * BarChars * w / Hours;
}

void Frame(DeviceContext &dc, int x, int y, const Brush &brush, int width, int height)
{
    const Brush old = dc.SelectObject(brush);
    dc.Rectangle(x - FrameMargin, y - FrameMargin, x + FrameMargin + width, y + FrameMargin + height);
    dc.SelectObject(old);
}

void BarFrame(DeviceContext &dc, int x, int y, const PanelStyle &style)
{
    Frame(dc, x, y, style.LightGray, BarChars * style.CharWidth, 3 * style.LineHeight);
}

void FilledBar(DeviceContext &dc, int x, int y, const PanelStyle &style, const Brush &brush, int width)
{
    const Brush old = dc.SelectObject(brush);
    dc.Rectangle(x, y + 2 * style.LineHeight, x + width, y + 3 * style.LineHeight);
    dc.SelectObject(old);
}

void TimeBar(DeviceContext &dc, int x, int y, const PanelStyle &style, const QString &label, double hours,
             int code, const Brush &barBrush)
{
    const int w = style.CharWidth;
    const int h = style.LineHeight;
    BarFrame(dc, x, y, style);
    dc.TextOut(x, y, label);
    if (HasEventTime(code))
        dc.TextOut(x + TimeColumn * w, y, HoursText(hours));
    dc.TextOut(x, y + h, HourScaleText());
    dc.Rectangle(x, y + 2 * h, x + BarChars * w, y + 3 * h);
    if (HasEventTime(code))
        FilledBar(dc, x, y, style, barBrush, BarWidth(hours, w));
    else
        FilledBar(dc, x, y, style, style.LightGray, BarChars * w);
}

QString Magnitude(double value)
{
    return QStringLiteral("%1").arg(std::abs(value), 3, 'f', 1);
}

}

QString HourScaleText()
{
    return QStringLiteral("0 02 04 06 08 10 12 14 16 18 20 22 24");
}

QString SunEventLabel(int code)
{
    return code >= 1 && code <= 6 ? QString::fromLatin1(Labels[code - 1].Sun) : QString();
}

QString MoonEventLabel(int code)
{
    return code >= 1 && code <= 6 ? QString::fromLatin1(Labels[code - 1].Moon) : QString();
}

void SkyInfoPanel(DeviceContext &dc, int x, int y, const PanelStyle &style, const SkyChart &chart)
{
    const int h = style.LineHeight;
    BarFrame(dc, x, y, style);
    dc.TextOut(x, y, DateTimeLine(chart));
    dc.TextOut(x, y + h, chart.PlaceName());
    dc.TextOut(x, y + 2 * h,
               QStringLiteral("Länge: ") + Magnitude(chart.Longitude())
                   + (chart.Longitude() < 0 ? QStringLiteral(" °Ost") : QStringLiteral(" °West"))
                   + QStringLiteral("     Breite: ") + Magnitude(chart.Latitude())
                   + (chart.Latitude() < 0 ? QStringLiteral(" °Süd") : QStringLiteral(" °Nord")));
}

void SunTimeBar(DeviceContext &dc, int x, int y, const PanelStyle &style, const ChartSun &sun)
{
    TimeBar(dc, x, y, style, SunEventLabel(sun.EventCode), sun.TimeToEvent, sun.EventCode, style.Red);
}

void MoonTimeBar(DeviceContext &dc, int x, int y, const PanelStyle &style, const ChartMoon &moon)
{
    TimeBar(dc, x, y, style, MoonEventLabel(moon.EventCode), moon.TimeToEvent, moon.EventCode, style.Gray);
}

void DayLengthBar(DeviceContext &dc, int x, int y, const PanelStyle &style, const ChartSun &sun)
{
    const int w = style.CharWidth;
    const int h = style.LineHeight;
    BarFrame(dc, x, y, style);
    dc.TextOut(x, y, QStringLiteral("Taglänge: "));
    dc.TextOut(x + DayLengthColumn * w, y, HoursText(sun.DayLength));
    dc.TextOut(x + NightLabelColumn * w, y, QStringLiteral("Nachtlänge: "));
    dc.TextOut(x + NightLengthColumn * w, y, HoursText(sun.NightLength));
    dc.TextOut(x, y + h, HourScaleText());
    FilledBar(dc, x, y, style, Brush::Black(), BarChars * w);
    FilledBar(dc, x, y, style, style.Gray, BarWidth(sun.TwilightDayLength, w));
    FilledBar(dc, x, y, style, style.Blue, BarWidth(sun.DayLength, w));
}

void TimesPanel(DeviceContext &dc, int x, int y, const PanelStyle &style, const ChartSun &sun,
                const ChartMoon &moon)
{
    const int w = style.CharWidth;
    const int h = style.LineHeight;
    Frame(dc, x, y, style.LightGray, TimesWidthChars * w, 5 * h);
    int lineY = y;
    for (const LabelledValue &line : RiseSetLines(sun, moon)) {
        dc.TextOut(x, lineY, line.Label);
        dc.TextOut(x + TimesValueColumn * w, lineY, line.Value);
        lineY += h;
    }
    dc.TextOut(x, y + 4 * h, MoonPhaseText(moon.Waxing, moon.DaysToEvent));
}
