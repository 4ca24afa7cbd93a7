// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyInfoPanels.h"

#include "platform/DeviceContext.h"
#include "sky/MoonPhaseText.h"
#include "sky/SkyChart.h"
#include "sky/SkyTexts.h"

#include "kosmolib.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Draws the text and bar panels that go with a sky chart. Positions are counted in character
// widths and line heights of the PanelStyle, from the text origin (x, y). A bar panel is 38
// characters wide and three lines high: label and value, hour scale, bar. The sun and moon bars
// share TimeBar, and label pairs go through LabelAndValue, which condenses text that would leave
// the panel. Nothing is kept between calls, and the helpers that select a brush put the old one
// back.
constexpr int BarChars = 38;
constexpr int Hours = 24;
constexpr int TimeColumn = 27;
constexpr int FrameMargin = 5;
constexpr int TimesWidthChars = 24;
constexpr int TimesValueColumn = 18;
constexpr int DayLengthColumn = 10;
// Also bounds the day half of the first line, which ends one character before this column.
constexpr int NightLabelColumn = 18;
constexpr int NightLengthColumn = 30;
constexpr int CoordinateGap = 5; // blanks between longitude and latitude

// Holds untranslated literals, so the table can be constexpr; Translated looks the text up when a
// label is asked for.
struct EventLabels
{
    const char *Sun;
    const char *Moon;
};

// Indexed by the event code of the engine, 1 .. 6.
constexpr std::array<EventLabels, 6> Labels = {{
    {QT_TRANSLATE_NOOP("SkyInfoPanels", "Zeit bis Sonnenuntergang"),
     QT_TRANSLATE_NOOP("SkyInfoPanels", "Zeit bis Monduntergang")},
    {QT_TRANSLATE_NOOP("SkyInfoPanels", "Zeit seit Sonnenaufgang"),
     QT_TRANSLATE_NOOP("SkyInfoPanels", "Zeit seit Mondaufgang")},
    {QT_TRANSLATE_NOOP("SkyInfoPanels", "Zeit bis Sonnenaufgang"),
     QT_TRANSLATE_NOOP("SkyInfoPanels", "Zeit bis Mondaufgang")},
    {QT_TRANSLATE_NOOP("SkyInfoPanels", "Zeit seit Sonnenuntergang"),
     QT_TRANSLATE_NOOP("SkyInfoPanels", "Zeit seit Monduntergang")},
    {QT_TRANSLATE_NOOP("SkyInfoPanels", "Polartag - es ist immer hell"),
     QT_TRANSLATE_NOOP("SkyInfoPanels", "Mond immer zu sehen")},
    {QT_TRANSLATE_NOOP("SkyInfoPanels", "Polarnacht - es ist immer dunkel"),
     QT_TRANSLATE_NOOP("SkyInfoPanels", "Mond geht nicht auf")},
}};

// Codes 5 and 6 stand for a body that stays up or stays down, so they have no time to show;
// neither has code 0.
bool HasEventTime(int code)
{
    return code >= 1 && code <= 4;
}

// The result is copied into the QString before the local buffer goes out of scope.
QString HoursText(double hours)
{
    char buffer[16] = {};
    return QString::fromLatin1(TIME_TOA(hours, buffer, 0));
}

// The width of a bar of `hours` whole hours.
int BarWidth(double hours, int w)
{
    // Multiplies before dividing, as 38 / 24 alone would be cut to 1. With w = 8, 7.9 hours count
    // as 7 and give 7 * 38 * 8 / 24 = 88 pixels; 24 hours fill the bar.
    return int(std::trunc(hours)) * BarChars * w / Hours;
}

// (x, y) is the origin of the text inside; the rectangle reaches FrameMargin beyond the content on
// all four sides.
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

// Fills the third line of the panel from its left edge.
void FilledBar(DeviceContext &dc, int x, int y, const PanelStyle &style, const Brush &brush, int width)
{
    const Brush old = dc.SelectObject(brush);
    dc.Rectangle(x, y + 2 * style.LineHeight, x + width, y + 3 * style.LineHeight);
    dc.SelectObject(old);
}

// Pixels of the text as drawn, without the blanks at its end.
QString WithoutTrailingBlanks(const QString &text)
{
    QString ink = text;
    while (ink.endsWith(QLatin1Char(' ')))
        ink.chop(1);
    return ink;
}

int InkWidth(const DeviceContext &dc, const QString &text)
{
    const QString ink = WithoutTrailingBlanks(text);
    // A label that is empty or all blanks has width 0 and takes up no room.
    return ink.isEmpty() ? 0 : dc.GetTextExtent(ink).width();
}

// The gap kept between a label and its value.
int ValueGap(const PanelStyle &style)
{
    return style.CharWidth;
}

// `label` at x and `value` at the column `column` pixels from x, all
// within `width`. A label that reaches the column pushes the value to its
// right, a gap apart. What does not fit then is condensed: the label alone
// when the value fits at its column, else both alike.
void LabelAndValue(DeviceContext &dc, int x, int y, const PanelStyle &style, const QString &label, int column,
                   const QString &value, int width)
{
    const int gap = ValueGap(style);
    const int labelWidth = InkWidth(dc, label);
    const int valueWidth = dc.GetTextExtent(value).width();
    // With a column of 80, a label 90 wide and a gap of 8, the value moves to 98.
    const int valueX = std::max(column, labelWidth + gap);
    if (valueX + valueWidth <= width) {
        dc.TextOut(x, y, label);
        dc.TextOut(x + valueX, y, value);
        return;
    }
    const QString ink = WithoutTrailingBlanks(label);
    // The value still fits at its own column, so only the label is condensed, to end a gap before
    // it.
    if (column + valueWidth <= width) {
        dc.TextOutWithin(x, y, ink, column - gap);
        dc.TextOut(x + column, y, value);
        return;
    }
    const int room = std::max(0, width - gap);
    // Shares the room in proportion to the natural widths: for width 136, gap 8, label 120 and
    // value 40, the room of 128 splits into 96 and 32. The test avoids a division by zero when
    // both are empty, and the value gets the rounding remainder.
    const int labelRoom = labelWidth + valueWidth > 0 ? room * labelWidth / (labelWidth + valueWidth) : 0;
    dc.TextOutWithin(x, y, ink, labelRoom);
    dc.TextOutWithin(x + labelRoom + gap, y, value, room - labelRoom);
}

void TimeBar(DeviceContext &dc, int x, int y, const PanelStyle &style, const QString &label, double hours,
             int code, const Brush &barBrush)
{
    const int w = style.CharWidth;
    const int h = style.LineHeight;
    BarFrame(dc, x, y, style);
    if (HasEventTime(code))
        LabelAndValue(dc, x, y, style, label, TimeColumn * w, HoursText(hours), BarChars * w);
    else
        dc.TextOutWithin(x, y, label, BarChars * w);
    dc.TextOutWithin(x, y + h, HourScaleText(), BarChars * w);
    // Outlines the full 24 hours first; the filled part is then drawn over it.
    dc.Rectangle(x, y + 2 * h, x + BarChars * w, y + 3 * h);
    // Without an event time the whole bar takes the panel's own light gray, so that no length is
    // suggested.
    if (HasEventTime(code))
        FilledBar(dc, x, y, style, barBrush, BarWidth(hours, w));
    else
        FilledBar(dc, x, y, style, style.LightGray, BarChars * w);
}

QString Translated(const char *text)
{
    return QCoreApplication::translate("SkyInfoPanels", text);
}

QString Magnitude(double value)
{
    // Drops the sign, because the compass word next to the number carries it.
    return QStringLiteral("%1").arg(std::abs(value), 3, 'f', 1);
}

}

QString HourScaleText()
{
    return QStringLiteral("0 02 04 06 08 10 12 14 16 18 20 22 24");
}

QString SunEventLabel(int code)
{
    // The range test guards the index: codes start at 1, the table at 0. Other codes give an empty
    // label.
    return code >= 1 && code <= 6 ? Translated(Labels[code - 1].Sun) : QString();
}

QString MoonEventLabel(int code)
{
    return code >= 1 && code <= 6 ? Translated(Labels[code - 1].Moon) : QString();
}

void SkyInfoPanel(DeviceContext &dc, int x, int y, const PanelStyle &style, const SkyChart &chart)
{
    const int h = style.LineHeight;
    const int width = BarChars * style.CharWidth;
    BarFrame(dc, x, y, style);
    dc.TextOutWithin(x, y, DateTimeLine(chart), width);
    dc.TextOutWithin(x, y + h, chart.PlaceName(), width);
    const QString east = QCoreApplication::translate("SkyInfoPanels", "°Ost");
    const QString west = QCoreApplication::translate("SkyInfoPanels", "°West");
    const QString south = QCoreApplication::translate("SkyInfoPanels", "°Süd");
    const QString north = QCoreApplication::translate("SkyInfoPanels", "°Nord");
    // West is positive, so -13.4 reads "13.4 °Ost", and zero counts as west. The blanks at the end
    // separate the two coordinates when they are drawn as one text.
    const QString longitude = QCoreApplication::translate("SkyInfoPanels", "Länge: %1 %2")
                                  .arg(Magnitude(chart.Longitude()), chart.Longitude() < 0 ? east : west)
                              + QString(CoordinateGap, QLatin1Char(' '));
    const QString latitude = QCoreApplication::translate("SkyInfoPanels", "Breite: %1 %2")
                                 .arg(Magnitude(chart.Latitude()), chart.Latitude() < 0 ? south : north);
    if (dc.GetTextExtent(longitude + latitude).width() <= width)
        dc.TextOut(x, y + 2 * h, longitude + latitude);
    else
        // The latitude moves to the right edge, and both are condensed
        // only when that is not enough.
        LabelAndValue(dc, x, y + 2 * h, style, longitude, width - dc.GetTextExtent(latitude).width(), latitude,
                      width);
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
    // The line is split in two: the day pair has columns 0 to 17 with its value at 10, the night
    // pair columns 18 to 38 with its value at 30.
    LabelAndValue(dc, x, y, style, QCoreApplication::translate("SkyInfoPanels", "Taglänge: "), DayLengthColumn * w, HoursText(sun.DayLength),
                  (NightLabelColumn - 1) * w);
    LabelAndValue(dc, x + NightLabelColumn * w, y, style, QCoreApplication::translate("SkyInfoPanels", "Nachtlänge: "),
                  (NightLengthColumn - NightLabelColumn) * w, HoursText(sun.NightLength),
                  (BarChars - NightLabelColumn) * w);
    dc.TextOutWithin(x, y + h, HourScaleText(), BarChars * w);
    // The three layers all start at the left edge, so the order matters: each covers part of the
    // one before. With w = 8, 19 hours with twilight and 15 hours of day, blue reaches 190, gray
    // shows from there to 240, and black remains up to 304 as night.
    FilledBar(dc, x, y, style, Brush::Black(), BarChars * w);
    FilledBar(dc, x, y, style, style.Gray, BarWidth(sun.TwilightDayLength, w));
    FilledBar(dc, x, y, style, style.Blue, BarWidth(sun.DayLength, w));
}

void TimesPanel(DeviceContext &dc, int x, int y, const PanelStyle &style, const ChartSun &sun,
                const ChartMoon &moon)
{
    const int w = style.CharWidth;
    const int h = style.LineHeight;
    // Five lines: four rising and setting times, then the moon phase.
    Frame(dc, x, y, style.LightGray, TimesWidthChars * w, 5 * h);
    const int width = TimesWidthChars * w;
    const std::array<LabelledValue, 4> lines = RiseSetLines(sun, moon);
    // One column for the four times: clear of the longest label, as far as
    // the longest time leaves room.
    int column = TimesValueColumn * w;
    int widestValue = 0;
    for (const LabelledValue &line : lines) {
        column = std::max(column, InkWidth(dc, line.Label) + ValueGap(style));
        widestValue = std::max(widestValue, dc.GetTextExtent(line.Value).width());
    }
    // The times win over the labels. With w = 8, a label 150 wide asks for column 158, but a time
    // 40 wide in a panel of 192 limits it to 152; LabelAndValue then condenses that label to 144.
    column = std::min(column, width - widestValue);
    int lineY = y;
    for (const LabelledValue &line : lines) {
        LabelAndValue(dc, x, lineY, style, line.Label, column, line.Value, width);
        lineY += h;
    }
    dc.TextOutWithin(x, y + 4 * h, MoonPhaseText(moon.Waxing, moon.DaysToEvent), TimesWidthChars * w);
}
