// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "platform/DeviceContext.h"
#include "platform/ScreenContext.h"
#include "sky/MoonPhasePicture.h"
#include "sky/SkyChart.h"
#include "sky/SkyInfoPanels.h"
#include "testsupport/TextProbe.h"

#include <QImage>
#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

namespace {

const QColor White(255, 255, 255);
const QColor Black(0, 0, 0);
const QColor Red(255, 0, 0);
const QColor Grey(128, 128, 128);
const QColor LightGrey(192, 192, 192);
const QColor Blue(0, 0, 255);
constexpr int X = 20;
constexpr int Y = 20;

PanelStyle Style()
{
    ScreenContext screen;
    screen.DC().SelectObject(Font::AnsiVariable());
    const TextMetrics metrics = screen.DC().GetTextMetrics();
    return PanelStyle{metrics.tmAveCharWidth, metrics.tmHeight, Brush::LightGray(), Brush::Solid(Red),
                      Brush::Gray(), Brush::Solid(Blue)};
}

// A panel drawn as the real-time window draws it: its font, transparent
// texts, a white brush selected.
QImage Panel(const std::function<void(DeviceContext &, const PanelStyle &)> &draw)
{
    QImage image(520, 200, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 255));
    QPainter painter(&image);
    {
        DeviceContext dc(painter, DeviceInfo::ForDisplay(image));
        dc.SelectObject(Font::AnsiVariable());
        dc.SetBkMode(BackgroundMode::Transparent);
        draw(dc, Style());
        EXPECT_EQ(dc.CurrentBrush().Fill.color(), White); // each panel leaves the brush as it found it
    }
    painter.end();
    return image;
}

ChartSun Sun(int code, double hours)
{
    ChartSun sun;
    sun.EventCode = code;
    sun.TimeToEvent = hours;
    return sun;
}

ChartMoon Moon(int code, double hours)
{
    ChartMoon moon;
    moon.EventCode = code;
    moon.TimeToEvent = hours;
    return moon;
}

// The colour along the middle of the bar, x pixels from its left edge.
QColor BarAt(const QImage &image, const PanelStyle &style, int x)
{
    return image.pixelColor(X + x, Y + 2 * style.LineHeight + style.LineHeight / 2);
}

const Font Variable = Font::AnsiVariable();

int TextWidth(const QString &text)
{
    ScreenContext screen;
    screen.DC().SelectObject(Variable);
    return screen.DC().GetTextExtent(text).width();
}

// Whether the line of text at `y` shows nothing but `background` from `left` up to `right`.
bool BlankLine(const QImage &image, int left, int right, int y, int h, const QColor &background)
{
    for (int row = y; row < y + h; ++row)
        for (int x = left; x < right; ++x)
            if (image.pixelColor(x, row) != background)
                return false;
    return true;
}

}

TEST(TimeBar, EventLabelsForEveryCodeAndNoneForZero)
{
    const struct { int code; const char *sun; const char *moon; } cases[] = {
        {0, "", ""},
        {1, "Zeit bis Sonnenuntergang", "Zeit bis Monduntergang"},
        {2, "Zeit seit Sonnenaufgang", "Zeit seit Mondaufgang"},
        {3, "Zeit bis Sonnenaufgang", "Zeit bis Mondaufgang"},
        {4, "Zeit seit Sonnenuntergang", "Zeit seit Monduntergang"},
        {5, "Polartag - es ist immer hell", "Mond immer zu sehen"},
        {6, "Polarnacht - es ist immer dunkel", "Mond geht nicht auf"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(SunEventLabel(c.code), c.sun) << c.code;
        EXPECT_EQ(MoonEventLabel(c.code), c.moon) << c.code;
    }
    EXPECT_EQ(HourScaleText(), "0 02 04 06 08 10 12 14 16 18 20 22 24");
    EXPECT_EQ(HourScaleText().size(), 37);
}

TEST(TimeBar, SunsBarGrowsInWholeHours)
{
    const PanelStyle style = Style();
    const int w = style.CharWidth;
    const int h = style.LineHeight;
    const QImage image = Panel([](DeviceContext &dc, const PanelStyle &s) { SunTimeBar(dc, X, Y, s, Sun(1, 5.75)); });
    EXPECT_TRUE(ShowsTextAt(image, {X, Y}, QStringLiteral("Zeit bis Sonnenuntergang"), LightGrey, Variable));
    EXPECT_TRUE(ShowsTextAt(image, {X + 27 * w, Y}, QStringLiteral("05:45"), LightGrey, Variable));
    EXPECT_TRUE(ShowsTextAt(image, {X, Y + h}, HourScaleText(), LightGrey, Variable));
    const int red = 5 * 38 * w / 24; // the quarter hours do not count
    EXPECT_EQ(BarAt(image, style, 1), Red);
    EXPECT_EQ(BarAt(image, style, red - 2), Red);
    EXPECT_EQ(BarAt(image, style, red - 1), Black);
    EXPECT_EQ(BarAt(image, style, red + 1), White);
    EXPECT_EQ(BarAt(image, style, 38 * w - 2), White);
    EXPECT_EQ(BarAt(image, style, 38 * w - 1), Black);
    // The light grey frame around it.
    EXPECT_EQ(image.pixelColor(X - 3, Y - 3), LightGrey);
    EXPECT_EQ(image.pixelColor(X + 38 * w + 3, Y + 3 * h + 3), LightGrey);
    EXPECT_EQ(image.pixelColor(X + 38 * w + 4, Y), Black);
    EXPECT_EQ(image.pixelColor(X + 38 * w + 5, Y), QColor(255, 0, 255));
}

TEST(TimeBar, WithoutAnEventTimeTheBarIsLightGrey)
{
    const PanelStyle style = Style();
    const int w = style.CharWidth;
    const struct { const char *name; int code; const char *label; } cases[] = {
        {"Polartag", 5, "Polartag - es ist immer hell"},
        {"Polarnacht", 6, "Polarnacht - es ist immer dunkel"},
        {"nichts gefunden", 0, ""},
    };
    for (const auto &c : cases) {
        const QImage image =
            Panel([&c](DeviceContext &dc, const PanelStyle &s) { SunTimeBar(dc, X, Y, s, Sun(c.code, 3.0)); });
        // No time: after the label, which may reach beyond the time column,
        // the line stays empty up to the end of the bar.
        const QString label = QString::fromLatin1(c.label);
        EXPECT_TRUE(ShowsTextAt(image, {X, Y}, label, LightGrey, Variable)) << c.name;
        EXPECT_TRUE(BlankLine(image, X + TextWidth(label), X + 38 * w, Y, style.LineHeight, LightGrey)) << c.name;
        for (int x : {1, 19 * w, 38 * w - 2})
            EXPECT_EQ(BarAt(image, style, x), LightGrey) << c.name << " " << x;
    }
}

TEST(TimeBar, MoonsBarIsGreyWithAWhiteRest)
{
    const PanelStyle style = Style();
    const int w = style.CharWidth;
    const QImage image =
        Panel([](DeviceContext &dc, const PanelStyle &s) { MoonTimeBar(dc, X, Y, s, Moon(3, 2.99)); });
    EXPECT_TRUE(ShowsTextAt(image, {X, Y}, QStringLiteral("Zeit bis Mondaufgang"), LightGrey, Variable));
    EXPECT_TRUE(ShowsTextAt(image, {X + 27 * w, Y}, QStringLiteral("02:59"), LightGrey, Variable));
    const int grey = 2 * 38 * w / 24;
    EXPECT_EQ(BarAt(image, style, grey - 2), Grey);
    EXPECT_EQ(BarAt(image, style, grey + 1), White);
    EXPECT_EQ(BarAt(image, style, 30 * w), White);
}

TEST(DayLengthBar, NightBlackTwilightGreyDayBlueFromTheLeftEdge)
{
    const PanelStyle style = Style();
    const int w = style.CharWidth;
    const int h = style.LineHeight;
    ChartSun sun;
    sun.DayLength = 8.2;
    sun.NightLength = 15.8;
    sun.TwilightDayLength = 10.9;
    const QImage image = Panel([&sun](DeviceContext &dc, const PanelStyle &s) { DayLengthBar(dc, X, Y, s, sun); });
    // The labels' trailing blanks reach under the lengths beside them; a
    // blank draws nothing, so the labels are looked for without it. A
    // length stands at its column, or one character after a label that
    // reaches the column.
    const auto after = [w](const char *label, int column) {
        return std::max(column * w, TextWidth(QString::fromUtf8(label)) + w);
    };
    EXPECT_TRUE(ShowsTextAt(image, {X, Y}, QStringLiteral("Taglänge:"), LightGrey, Variable));
    EXPECT_TRUE(ShowsTextAt(image, {X + after("Taglänge:", 10), Y}, QStringLiteral("08:12"), LightGrey, Variable));
    EXPECT_TRUE(ShowsTextAt(image, {X + 18 * w, Y}, QStringLiteral("Nachtlänge:"), LightGrey, Variable));
    EXPECT_TRUE(ShowsTextAt(image, {X + 18 * w + after("Nachtlänge:", 12), Y}, QStringLiteral("15:48"), LightGrey,
                            Variable));
    EXPECT_TRUE(ShowsTextAt(image, {X, Y + h}, HourScaleText(), LightGrey, Variable));
    const int blue = 8 * 38 * w / 24;
    const int grey = 10 * 38 * w / 24;
    EXPECT_EQ(BarAt(image, style, 1), Blue);
    EXPECT_EQ(BarAt(image, style, blue - 2), Blue);
    EXPECT_EQ(BarAt(image, style, blue + 1), Grey);
    EXPECT_EQ(BarAt(image, style, grey - 2), Grey);
    EXPECT_EQ(BarAt(image, style, grey + 1), Black);
    EXPECT_EQ(BarAt(image, style, 38 * w - 2), Black);

    ChartSun polarNight;
    polarNight.NightLength = 24.0;
    const QImage night =
        Panel([&polarNight](DeviceContext &dc, const PanelStyle &s) { DayLengthBar(dc, X, Y, s, polarNight); });
    for (int x = 0; x < 38 * w; ++x)
        ASSERT_EQ(BarAt(night, style, x), Black) << x;
}

TEST(TimesPanel, RisingAndSettingTimesAndThePhaseSentence)
{
    const PanelStyle style = Style();
    const int w = style.CharWidth;
    const int h = style.LineHeight;
    ChartSun sun;
    sun.RisingText = QStringLiteral("05:54");
    sun.SettingText = QStringLiteral("18:09");
    ChartMoon moon;
    moon.RisingText = QStringLiteral("14:07");
    moon.SettingText = QStringLiteral("04:55");
    moon.Waxing = true;
    moon.DaysToEvent = 0;
    const QImage image =
        Panel([&](DeviceContext &dc, const PanelStyle &s) { TimesPanel(dc, X, Y, s, sun, moon); });
    // The labels without their trailing blanks, which may reach under the
    // times. The times stand in one column, at 18 characters or further
    // right, clear of the longest label, as far as the panel has room;
    // a label that would reach them is condensed.
    const QString sunSet = QStringLiteral("Sonnenuntergang:");
    const int column = std::min(std::max(18 * w, TextWidth(sunSet) + w), 24 * w - TextWidth(QStringLiteral("18:09")));
    const struct { QPoint at; const char *text; } texts[] = {
        {{X, Y}, "Sonnenaufgang:"},       {{X + column, Y}, "05:54"},
        {{X + column, Y + h}, "18:09"},
        {{X, Y + 2 * h}, "Mondaufgang:"}, {{X + column, Y + 2 * h}, "14:07"},
        {{X, Y + 3 * h}, "Monduntergang:"}, {{X + column, Y + 3 * h}, "04:55"},
        {{X, Y + 4 * h}, "Es ist Vollmond."},
    };
    for (const auto &t : texts)
        EXPECT_TRUE(ShowsTextAt(image, t.at, QString::fromUtf8(t.text), LightGrey, Variable)) << t.text;
    EXPECT_EQ(ShowsTextAt(image, {X, Y + h}, sunSet, LightGrey, Variable), TextWidth(sunSet) + w <= column);
    EXPECT_EQ(image.pixelColor(X + 24 * w + 3, Y + 5 * h + 3), LightGrey);
    EXPECT_EQ(image.pixelColor(X + 24 * w + 4, Y), Black);
    EXPECT_EQ(image.pixelColor(X + 24 * w + 5, Y), QColor(255, 0, 255));
}

TEST(MoonPhasePicture, WaxingFromFullMoonWaningToNewMoonCappedAtFourteen)
{
    const struct { bool waxing; int days; int picture; } cases[] = {
        {true, 0, 1000}, {true, 7, 1007}, {true, 14, 1014}, {true, 15, 1014}, {true, 29, 1014},
        {false, 0, 2000}, {false, 3, 2003}, {false, 14, 2014}, {false, 20, 2014},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MoonPhasePicture(c.waxing, c.days), c.picture) << c.waxing << " " << c.days;
}

TEST(MoonPhasePicture, EveryPictureIsThereAndDrawnUnscaledAtItsCorner)
{
    for (int base : {1000, 2000})
        for (int n = 0; n <= 14; ++n) {
            const QImage picture(QStringLiteral(":/sky/%1.bmp").arg(base + n));
            ASSERT_EQ(picture.size(), QSize(64, 64)) << base + n;
            EXPECT_EQ(picture.pixelColor(0, 0), Black) << base + n;
        }
    const QImage full(QStringLiteral(":/sky/1000.bmp"));
    const QImage image = Panel([](DeviceContext &dc, const PanelStyle &) { DrawMoonPhase(dc, X, Y, true, 0); });
    EXPECT_EQ(image.copy(X, Y, 64, 64), full.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(full.pixelColor(50, 32), QColor(255, 255, 0)); // lit on both sides
    EXPECT_EQ(full.pixelColor(13, 32).red(), full.pixelColor(13, 32).green());
    const QImage crescent(QStringLiteral(":/sky/1014.bmp"));
    EXPECT_EQ(crescent.pixelColor(58, 32), QColor(255, 255, 0)); // a thin crescent on the right
    EXPECT_EQ(crescent.pixelColor(32, 32), Grey);
    const QImage waning(QStringLiteral(":/sky/2007.bmp"));
    EXPECT_EQ(waning.pixelColor(45, 32), Grey); // lit on the left
    EXPECT_EQ(QImage(QStringLiteral(":/sky/2000.bmp")).pixelColor(32, 32), Grey);
}

namespace {
// The moon's lit pixels in a phase picture: yellow plains and olive maria.
int LitPixels(int picture)
{
    const QImage image = QImage(QStringLiteral(":/sky/%1.bmp").arg(picture)).convertToFormat(QImage::Format_RGB32);
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            lit += colour == QColor(255, 255, 0) || colour == QColor(128, 128, 0);
        }
    return lit;
}
}

// Every day has a picture of its own: the lit part shrinks from full moon
// (1000) to the thin crescent (1014) and grows from new moon (2000) to the
// nearly full moon (2014), by a visible step each day.
TEST(MoonPhasePicture, TheLitPartChangesEveryDayAndOneWayOnly)
{
    constexpr int VisibleStep = 40; // pixels of 64 x 64
    EXPECT_EQ(LitPixels(2000), 0);
    for (int n = 0; n < 14; ++n) {
        EXPECT_GE(LitPixels(1000 + n) - LitPixels(1001 + n), VisibleStep) << 1000 + n << " to " << 1001 + n;
        EXPECT_GE(LitPixels(2001 + n) - LitPixels(2000 + n), VisibleStep) << 2000 + n << " to " << 2001 + n;
    }
    EXPECT_GT(LitPixels(1014), 0);
    EXPECT_LT(LitPixels(2014), LitPixels(1000));
}

namespace {
// Whether no text of a panel drawn at (X, Y) with a text area `width` x
// `height` reaches beyond the area: the frame's margin around it is light
// grey all round and nothing but the frame lies outside.
bool TextsStayInside(const QImage &image, int width, int height)
{
    const QRect frame(X - 5, Y - 5, width + 10, height + 10);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = image.pixelColor(x, y);
            if (!frame.contains(x, y) && colour != QColor(255, 0, 255))
                return false;
            const bool margin = frame.adjusted(1, 1, -1, -1).contains(x, y)
                                && !QRect(X, Y, width, height).contains(x, y);
            if (margin && colour != LightGrey)
                return false;
        }
    return true;
}

// The widest run of blank columns between the first and the last text
// pixel of the line at `y`: the gap between a label and its value.
int WidestGap(const QImage &image, int y, int h, int left, int right)
{
    int first = -1, last = -1, widest = 0, run = 0;
    for (int x = left; x < right; ++x) {
        const bool ink = !BlankLine(image, x, x + 1, y, h, LightGrey);
        if (ink) {
            if (first >= 0)
                widest = std::max(widest, run);
            first = first < 0 ? x : first;
            last = x;
            run = 0;
        } else {
            ++run;
        }
    }
    return last > first ? widest : 0;
}
}

// Places far west have a long coordinate line; labels are long in
// proportional type. Every text stays within its panel, and a label and
// its value never touch.
TEST(SkyInfoPanel, EveryTextStaysInsideItsFrameWithAGapBeforeEachValue)
{
    const PanelStyle style = Style();
    const int w = style.CharWidth;
    const int h = style.LineHeight;
    constexpr int VisibleGap = 3; // pixels
    const struct { const char *Place; double Laenge; double Breite; } places[] = {
        {"San Francisco", 122.42, 37.77},
        {"Anchorage", 149.90, 61.22},
        {"Puerto Williams, Isla Navarino, Chile", 179.9, -89.9},
        {"Wien", -16.37, 48.2},
    };
    for (const auto &p : places) {
        SkyChart chart;
        chart.SetPlaceName(QString::fromUtf8(p.Place));
        chart.SetPlaceAndMoment(p.Laenge, p.Breite, chart.Zone(), ChartMoment{23.98, 25, 12, 2024});
        const QImage image = Panel([&chart](DeviceContext &dc, const PanelStyle &s) { SkyInfoPanel(dc, X, Y, s, chart); });
        EXPECT_TRUE(TextsStayInside(image, 38 * w, 3 * h)) << p.Place;
        EXPECT_GE(WidestGap(image, Y + 2 * h, h, X, X + 38 * w), VisibleGap) << p.Place;
    }

    ChartSun sun = Sun(4, 23.9);
    sun.RisingText = QStringLiteral("08:00");
    sun.SettingText = QStringLiteral("16:02");
    sun.DayLength = 8.0;
    sun.NightLength = 16.0;
    ChartMoon moon = Moon(4, 23.9);
    moon.RisingText = QStringLiteral("18:12");
    moon.SettingText = QStringLiteral("12:00");
    moon.DaysToEvent = 13;
    const QImage times = Panel([&](DeviceContext &dc, const PanelStyle &s) { TimesPanel(dc, X, Y, s, sun, moon); });
    EXPECT_TRUE(TextsStayInside(times, 24 * w, 5 * h));
    for (int line = 0; line < 4; ++line)
        EXPECT_GE(WidestGap(times, Y + line * h, h, X, X + 24 * w), VisibleGap) << line;

    const QImage day = Panel([&sun](DeviceContext &dc, const PanelStyle &s) { DayLengthBar(dc, X, Y, s, sun); });
    EXPECT_TRUE(TextsStayInside(day, 38 * w, 3 * h));
    EXPECT_GE(WidestGap(day, Y, h, X + 18 * w, X + 38 * w), VisibleGap); // "Nachtlänge:" and its value
    EXPECT_GE(WidestGap(day, Y, h, X, X + 18 * w), VisibleGap);

    for (const ChartSun &bar : {Sun(4, 23.9), Sun(6, 0.0)}) {
        const QImage image = Panel([&bar](DeviceContext &dc, const PanelStyle &s) { SunTimeBar(dc, X, Y, s, bar); });
        EXPECT_TRUE(TextsStayInside(image, 38 * w, 3 * h)) << bar.EventCode;
    }
}
