// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "satellites/DialDrawing.h"
#include "satellites/DirectionDial.h"
#include "satellites/ElevationDial.h"
#include "satellites/PointingTexts.h"
#include "satellites/tests/DialPicture.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

namespace {

// Centre and radius shared by the dial tests. In the picture of 400 by 400 pixels the circle
// reaches from 50 to 350, which leaves a margin of 50 on each side.
constexpr int X = 200;
constexpr int Y = 200;
constexpr int R = 150;

// Screen direction (degrees, 0 right, 90 down) of a point seen from the centre.
double DirectionOf(QPointF p)
{
    // Screen y grows downwards, so the angles run clockwise. A point straight above the centre
    // gives -90, which becomes 270.
    const double degrees = std::atan2(p.y() - Y, p.x() - X) * 180.0 / 3.14159265358979323846;
    return degrees < 0 ? degrees + 360.0 : degrees;
}

// Tells the degree labels from the words on a dial: "90" is a number, "West" is not.
bool IsNumber(const QString &text)
{
    bool ok = false;
    text.toInt(&ok);
    return ok;
}

// The word standing closest to the screen direction `degrees`.
QString WordTowards(const std::vector<PlacedWord> &words, double degrees, bool numbers)
{
    const PlacedWord *best = nullptr;
    double bestGap = 360.0;
    for (const PlacedWord &w : words) {
        // With `numbers` set only the degree labels compete, otherwise only the words, so a label
        // beside a word cannot be taken for it.
        if (IsNumber(w.Text) != numbers)
            continue;
        double gap = std::abs(DirectionOf(w.Centre) - degrees);
        // Takes the shorter way round: a word at 359 is 1 degree from direction 0, not 359. The
        // gap is thus at most 180, and the first candidate beats the starting value of 360.
        gap = std::min(gap, 360.0 - gap);
        if (gap < bestGap) {
            bestGap = gap;
            best = &w;
        }
    }
    // Without a candidate the result is an empty string, which fails the comparison in the test.
    return best ? best->Text : QString();
}

// The numbers met going round clockwise from the screen direction `from` to `to`.
std::vector<int> NumbersBetween(const std::vector<PlacedWord> &words, double from, double to)
{
    std::vector<std::pair<double, int>> found;
    for (const PlacedWord &w : words) {
        const double d = DirectionOf(w.Centre);
        // Both ends count, and the range does not wrap: `from` must not exceed `to`, so an arc
        // across direction 0 needs two calls.
        if (IsNumber(w.Text) && d >= from && d <= to)
            found.emplace_back(d, w.Text.toInt());
    }
    // The pairs sort by direction first, which puts the labels in clockwise order whatever their
    // order on the page.
    std::sort(found.begin(), found.end());
    std::vector<int> numbers;
    for (const auto &f : found)
        numbers.push_back(f.second);
    return numbers;
}

}

// The text counts from south, while the azimuth counts from north: 186.52 - 180 gives 6.52 West,
// and 180 - 168.06 gives 11.94 Ost. Due south counts as West. "Ost" carries a trailing blank that
// makes it as long as "West".
TEST(PointingTexts, DirectionFromSouthAndElevationWithTheirSigns)
{
    const struct {
        double azimuth;
        const char *direction;
    } directions[] = {
        {180.0, "0.00° West"}, {168.06, "11.94° Ost "}, {186.52, "6.52° West"}, {1.43, "178.57° Ost "},
        {270.0, "90.00° West"},
    };
    for (const auto &d : directions)
        EXPECT_EQ(DirectionText(d.azimuth), QString::fromUtf8(d.direction)) << d.azimuth;
    EXPECT_EQ(ElevationText(32.04), "32.04°");
    EXPECT_EQ(ElevationText(-46.013), "-46.01°");
    EXPECT_EQ(ElevationText(0.0), "0.00°");
}

TEST(DialDrawing, CentredTextAndEllipseStandOnTheirCentre)
{
    const auto words = DrawnWords([](DeviceContext &dc) { DrawCentredText(dc, 120, 80, "Mitte"); });
    ASSERT_EQ(words.size(), 1u);
    EXPECT_EQ(words[0].Text, "Mitte");
    EXPECT_NEAR(words[0].Centre.x(), 120, 2);
    EXPECT_NEAR(words[0].Centre.y(), 80, 3);

    const QImage ring = DrawnPicture([](DeviceContext &dc) { DrawCentredEllipse(dc, 100, 60, 40, 20); });
    const QRgb black = qRgb(0, 0, 0);
    // The sizes 40 and 20 are the full width and height: around (100, 60) the left edge lies at 80
    // and the top at 50. The centre must stay unfilled, and 78 lies just outside.
    EXPECT_EQ(ring.pixel(80, 60), black);
    EXPECT_EQ(ring.pixel(100, 50), black);
    EXPECT_NE(ring.pixel(100, 60), black);
    EXPECT_NE(ring.pixel(78, 60), black);
}

TEST(DirectionDial, LabelsCountTheDegreesFromTheTopAndTheWordsNameTheSides)
{
    // 360 is due south, the direction at the top of the dial.
    const auto words = DrawnWords([](DeviceContext &dc) { DirectionDial(dc, X, Y, R, 360.0); });
    EXPECT_EQ(WordTowards(words, 270, true), "0");
    EXPECT_EQ(WordTowards(words, 0, true), "90");
    EXPECT_EQ(WordTowards(words, 180, true), "90");
    EXPECT_EQ(WordTowards(words, 90, true), "180");
    EXPECT_EQ(WordTowards(words, 270, false), QStringLiteral("Süd"));
    EXPECT_EQ(WordTowards(words, 0, false), "West");
    EXPECT_EQ(WordTowards(words, 90, false), "Nord");
    EXPECT_EQ(WordTowards(words, 180, false), "Ost");
    // The right half crosses screen direction 0 and is read in two parts. Starting at 275 leaves
    // out the 0 at the top, and ending at 95 takes in the 180 at the bottom.
    const std::vector<int> right = NumbersBetween(words, 275, 360);
    const std::vector<int> rightLower = NumbersBetween(words, 0, 95);
    std::vector<int> clockwise = right;
    clockwise.insert(clockwise.end(), rightLower.begin(), rightLower.end());
    EXPECT_EQ(clockwise, std::vector<int>({10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160,
                                           170, 180}));
    // The left half leaves out both the 0 and the 180, so it has 17 labels, falling from 170 to 10
    // on the way up.
    EXPECT_EQ(NumbersBetween(words, 95, 265),
              std::vector<int>({170, 160, 150, 140, 130, 120, 110, 100, 90, 80, 70, 60, 50, 40, 30, 20, 10}));
}

TEST(DirectionDial, NeedlePointsWhereTheSatelliteStands)
{
    const QPoint centre(X, Y);
    // The expected screen direction is the value minus 89, brought into 0 to 360: 360 gives 271,
    // 450 gives 361 and so 1, and 348.06 gives about 259.
    const struct {
        const char *name;
        double value; // chart azimuth + 180
        double screen;
    } cases[] = {
        {"due south: up", 360.0, 271}, {"west: right", 450.0, 1}, {"north: down", 180.0, 91},
        {"east: left", 270.0, 181},    {"11.94° east of south", 348.06, 259},
    };
    for (const auto &c : cases) {
        const QImage picture = DrawnPicture([&](DeviceContext &dc) { DirectionDial(dc, X, Y, R, c.value); });
        // Three points from near the centre to near the rim show that the needle is straight and
        // long enough. At distance 140 one degree is about 2.4 pixels, more than the single pixel
        // RedNear allows.
        for (int distance : {20, 70, 140})
            EXPECT_TRUE(RedNear(picture, Towards(centre, distance, c.screen))) << c.name << " at " << distance;
        // No red at a right angle or on the opposite side: the needle runs from the centre one way
        // only.
        EXPECT_FALSE(RedNear(picture, Towards(centre, 100, c.screen + 90))) << c.name;
        EXPECT_FALSE(RedNear(picture, Towards(centre, 100, c.screen + 180))) << c.name;
    }
}

TEST(ElevationDial, LabelsRunFromEightyAtTheTopToTenWithoutNinety)
{
    const auto words = DrawnWords([](DeviceContext &dc) { ElevationDial(dc, X, Y, R, 30.0); });
    // The scale is the quarter from the top, 270, to the right, 360; read clockwise its labels
    // fall. The start at 260 would also catch a label slightly left of the top.
    std::vector<int> numbers = NumbersBetween(words, 260, 360);
    EXPECT_EQ(numbers, std::vector<int>({80, 70, 60, 50, 40, 30, 20, 10}));
    EXPECT_EQ(std::count_if(words.begin(), words.end(), [](const PlacedWord &w) { return w.Text == "90"; }), 0);
}

TEST(ElevationDial, NeedleLiesFlatBelowOneDegreeAndRisesWithTheElevation)
{
    const QPoint centre(X, Y);
    // From one degree up the expected direction is 361 minus the elevation: 45 gives 316, 90 gives
    // 271 and 91 gives 270. At one degree this reaches 360, where the needle lies flat for lower
    // and negative elevations.
    const struct {
        const char *name;
        double elevation;
        double screen;
    } cases[] = {
        {"below the horizon", -46.01, 360}, {"half a degree", 0.5, 360}, {"45°", 45.0, 316},
        {"zenith", 90.0, 271},              {"91°", 91.0, 270},
    };
    for (const auto &c : cases) {
        const QImage picture = DrawnPicture([&](DeviceContext &dc) { ElevationDial(dc, X, Y, R, c.elevation); });
        for (int distance : {20, 70, 140})
            EXPECT_TRUE(RedNear(picture, Towards(centre, distance, c.screen))) << c.name << " at " << distance;
        // 30 degrees further up the scale there must be no red.
        EXPECT_FALSE(RedNear(picture, Towards(centre, 100, c.screen - 30))) << c.name;
    }
}

TEST(Dials, LeaveTheDrawingObjectsAsTheyFoundThem)
{
    // The checks stand inside the drawing function because the device context exists only while it
    // runs; the picture itself is not used.
    DrawnPicture([](DeviceContext &dc) {
        const Pen pen{PenStyle::Dash, 2, QColor(0, 0, 255)};
        const Brush brush = Brush::Solid(QColor(0, 255, 0));
        Font font;
        font.FaceName = QStringLiteral("Arial");
        font.Height = 17;
        dc.SelectObject(pen);
        dc.SelectObject(brush);
        dc.SelectObject(font);
        DirectionDial(dc, X, Y, R, 360.0);
        ElevationDial(dc, X, Y, R, 30.0);
        // Both dials have run by now, so a difference shows that one of them left its own pen,
        // brush or font selected, but not which one.
        EXPECT_EQ(dc.CurrentPen().Color, pen.Color);
        EXPECT_EQ(dc.CurrentPen().Style, pen.Style);
        EXPECT_EQ(dc.CurrentBrush().Fill, brush.Fill);
        EXPECT_EQ(dc.CurrentFont().FaceName, font.FaceName);
        EXPECT_EQ(dc.CurrentFont().Height, font.Height);
    });
}
