// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/BitmapDrawing.h"
#include "platform/DeviceContext.h"
#include "platform/Scroller.h"
#include "platform/StretchCache.h"

#include "testsupport/MessageRecorder.h"
#include "testsupport/PageCheck.h"

#include <QPainter>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace
{
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);

// A white picture of the screen's resolution with a device context on it.
struct Canvas
{
    explicit Canvas(QSize size = QSize(200, 200),
                    DeviceInfo::Technology kind = DeviceInfo::Technology::RasterDisplay)
        : Picture(size, QImage::Format_RGB32)
    {
        Picture.fill(Qt::white);
        // 3780 dots per metre are 96 dots per inch. This has to be set before the device is
        // described from the picture below.
        Picture.setDotsPerMeterX(3780);
        Picture.setDotsPerMeterY(3780);
        Painter = std::make_unique<QPainter>(&Picture);
        DeviceInfo device = DeviceInfo::ForDisplay(Picture);
        // Only the kind changes, so a printer canvas keeps the resolution of the screen.
        device.Kind = kind;
        DC = std::make_unique<DeviceContext>(*Painter, device);
    }

    // Takes down the context before the painter it draws through, and ends the painter before the
    // picture is handed out. DC is null afterwards, so all drawing has to come first.
    QImage Finish()
    {
        DC.reset();
        Painter.reset();
        return Picture;
    }

    // Rows and columns that hold anything but white.
    static QRect Ink(const QImage &image)
    {
        // Starts out null and grows by one pixel at a time, so a blank picture gives an empty
        // rectangle, which the arc test relies on.
        QRect ink;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) != White)
                    ink |= QRect(x, y, 1, 1);
        return ink;
    }

    // Declared first and so destroyed last: without a call of Finish, the context goes before the
    // painter, and the painter before the picture it paints on.
    QImage Picture;
    std::unique_ptr<QPainter> Painter;
    std::unique_ptr<DeviceContext> DC;
};
}

TEST(DeviceContext, RectangleAndEllipseLeaveOutRightAndBottomEdge)
{
    Canvas canvas;
    canvas.DC->SelectObject(Brush::Solid(Qt::red));
    // Covers 10 to 19 in both directions, ten pixels a side, border included.
    canvas.DC->Rectangle(10, 10, 20, 20);
    canvas.DC->Ellipse(100, 100, 121, 121);
    // Without a pen the red fill reaches the outermost pixels, where the black border would have
    // been; 60 remains outside.
    canvas.DC->SelectObject(Pen::Hollow());
    canvas.DC->Rectangle(50, 50, 60, 60);
    const QImage image = canvas.Finish();
    EXPECT_EQ(Canvas::Ink(image.copy(0, 0, 40, 40)), QRect(10, 10, 10, 10));
    EXPECT_EQ(image.pixel(10, 10), Black);
    EXPECT_EQ(image.pixel(19, 19), Black);
    EXPECT_EQ(image.pixel(15, 15), Red);
    // The copy starts at 90, so the ellipse appears at 10. From 100 up to but not including 121 it
    // is 21 pixels wide.
    EXPECT_EQ(Canvas::Ink(image.copy(90, 90, 40, 40)), QRect(10, 10, 21, 21));
    EXPECT_EQ(image.pixel(50, 50), Red);
    EXPECT_EQ(image.pixel(60, 55), White);
}

TEST(DeviceContext, LinesLeaveOutTheirLastPoint)
{
    Canvas canvas;
    canvas.DC->MoveTo(10, 5);
    canvas.DC->LineTo(20, 5);
    canvas.DC->MoveTo(5, 10);
    canvas.DC->LineTo(5, 20);
    canvas.DC->MoveTo(40, 40);
    canvas.DC->LineTo(50, 50);
    canvas.DC->MoveTo(60, 60);
    // One diagonal step: the end point is left out, so only the pixel at 60, 60 remains.
    canvas.DC->LineTo(61, 61);
    const QImage image = canvas.Finish();
    EXPECT_EQ(Canvas::Ink(image.copy(0, 0, 30, 8)), QRect(10, 5, 10, 1));
    // This copy starts at row 8, which moves the line from row 10 to row 2.
    EXPECT_EQ(Canvas::Ink(image.copy(0, 8, 8, 22)), QRect(5, 2, 1, 10));
    EXPECT_EQ(Canvas::Ink(image.copy(30, 30, 25, 25)), QRect(10, 10, 10, 10));
    EXPECT_EQ(image.pixel(49, 49), Black);
    EXPECT_EQ(Canvas::Ink(image.copy(55, 55, 10, 10)), QRect(5, 5, 1, 1));
}

TEST(DeviceContext, AnisotropicMappingConvertsBothWays)
{
    Canvas canvas;
    DeviceContext &dc = *canvas.DC;
    dc.SetMapMode(MapMode::Anisotropic);
    // 3600 units on 720 pixels and 1800 on 360 give five units per pixel on both axes.
    dc.SetWindowExt(3600, 1800);
    dc.SetViewportExt(720, 360);
    EXPECT_EQ(dc.LPtoDP(QPoint(1800, 900)), QPoint(360, 180));
    EXPECT_EQ(dc.DPtoLP(QPoint(719, 359)), QPoint(3595, 1795));
    // A rectangle is converted by its outer edges, so the full client area gives the full 3600 by
    // 1800 and not the 3595 of its last pixel.
    EXPECT_EQ(dc.DPtoLP(QRect(0, 0, 720, 360)), QRect(0, 0, 3600, 1800));
    // The window origin is taken off before scaling and the viewport origin added after it, so
    // 600, 550 lands on 110, 120. Both divide evenly by five, which makes the way back exact.
    dc.SetWindowOrg(100, 50);
    dc.SetViewportOrg(10, 20);
    EXPECT_EQ(dc.LPtoDP(QPoint(100, 50)), QPoint(10, 20));
    EXPECT_EQ(dc.DPtoLP(dc.LPtoDP(QPoint(600, 550))), QPoint(600, 550));
    // Text mode drops the extents but keeps both origins: 105 - 100 + 10 = 15.
    dc.SetMapMode(MapMode::Text);
    EXPECT_EQ(dc.LPtoDP(QPoint(100, 50)), QPoint(10, 20));
    EXPECT_EQ(dc.LPtoDP(QPoint(105, 51)), QPoint(15, 21));
}

TEST(DeviceContext, TextHangsFromItsTopLeftAndKeepsItsSizeUnderStretchedMapping)
{
    Canvas plain;
    const TextMetrics pixels = plain.DC->GetTextMetrics();
    plain.DC->TextOut(20, 30, "Ortolan");
    const QRect plainInk = Canvas::Ink(plain.Finish());
    // The ink may start below the given point, as the glyphs need not fill the top of their cell.
    EXPECT_GE(plainInk.top(), 30);
    EXPECT_LE(plainInk.top(), 30 + pixels.tmHeight / 2);
    EXPECT_GE(plainInk.left(), 20);

    Canvas mapped;
    mapped.DC->SetMapMode(MapMode::Anisotropic);
    mapped.DC->SetWindowExt(1000, 400);
    mapped.DC->SetViewportExt(200, 200); // x 5 units per pixel, y 2
    const TextMetrics logical = mapped.DC->GetTextMetrics();
    // Metrics are in logical units: the same pixels count twice in height and five times in width.
    // The tolerances absorb rounding.
    EXPECT_NEAR(logical.tmHeight, 2 * pixels.tmHeight, 1);
    EXPECT_NEAR(logical.tmAveCharWidth, 5 * pixels.tmAveCharWidth, 3);
    // 100 / 5 and 60 / 2 lead to pixel 20, 30, the place of the plain text, so both inks can be
    // compared directly. Equal sizes show that the uneven scale moves the text without distorting
    // its glyphs.
    mapped.DC->TextOut(100, 60, "Ortolan");
    const QRect mappedInk = Canvas::Ink(mapped.Finish());
    EXPECT_EQ(mappedInk.size(), plainInk.size());
    EXPECT_EQ(mappedInk.topLeft() - QPoint(20, 30), plainInk.topLeft() - QPoint(20, 30));
}

// Width 0 leaves the face its natural width, which the font width test measures first and then
// asks for explicitly.
Font CreatedFont(const char *face, int height, int width = 0)
{
    Font font;
    font.FaceName = QString::fromLatin1(face);
    font.Height = height;
    font.Width = width;
    return font;
}

// Layouts measured in average character widths rely on ordinary text being
// about that wide per character; the stock device font, a raster face,
// reports the width of the capital X instead.
TEST(DeviceContext, AverageCharWidthIsThatOfOrdinaryTextAndOfTheXForTheDeviceFont)
{
    const QString sentence = QStringLiteral("the quick brown fox jumps over the lazy dog");
    const struct { const char *name; Font font; } outline[] = {
        {"ANSI variable", Font::AnsiVariable()},
        {"ANSI fixed", Font::AnsiFixed()},
        {"Arial", CreatedFont("Arial", -40)},
        {"Times New Roman", CreatedFont("Times New Roman", -40)},
        {"Courier New", CreatedFont("Courier New", -40)},
    };
    for (const auto &c : outline) {
        Canvas canvas;
        canvas.DC->SelectObject(c.font);
        const int w = canvas.DC->GetTextMetrics().tmAveCharWidth;
        const double perCharacter = double(canvas.DC->GetTextExtent(sentence).width()) / sentence.size();
        // Five percent allows for the difference between faces, the half pixel for the average
        // being a whole number.
        EXPECT_NEAR(w, perCharacter, 0.05 * perCharacter + 0.5) << c.name;
    }
    // No font is selected on this new canvas, so it measures the stock device font.
    Canvas canvas;
    EXPECT_EQ(canvas.DC->GetTextMetrics().tmAveCharWidth, canvas.DC->GetTextExtent(QStringLiteral("X")).width());
}

// A font's width is measured as its average character width is: asking for
// the natural width changes nothing, asking for twice that doubles the text.
TEST(DeviceContext, FontWidthAsksForThatAverageCharWidth)
{
    Canvas plain;
    plain.DC->SelectObject(CreatedFont("Arial", -40));
    // Taken with width 0; the loop feeds this number back as a requested width, once as it is and
    // once doubled.
    const int natural = plain.DC->GetTextMetrics().tmAveCharWidth;
    const QString text = QStringLiteral("Sonnenuntergang");
    const int naturalText = plain.DC->GetTextExtent(text).width();
    for (int factor : {1, 2}) {
        Canvas canvas;
        canvas.DC->SelectObject(CreatedFont("Arial", -40, factor * natural));
        EXPECT_NEAR(canvas.DC->GetTextMetrics().tmAveCharWidth, factor * natural, 1) << factor;
        EXPECT_NEAR(canvas.DC->GetTextExtent(text).width(), factor * naturalText, 0.02 * naturalText) << factor;
    }
}

TEST(DeviceContext, CreatedFontFollowsTheMappingAndBackgroundModeDecidesTheFill)
{
    Canvas printer(QSize(400, 400), DeviceInfo::Technology::RasterPrinter);
    DeviceContext &dc = *printer.DC;
    EXPECT_EQ(dc.GetDeviceCaps(DeviceCap::Technology), 2);
    dc.SetMapMode(MapMode::Anisotropic);
    // 0.4 pixels per unit, so the text at 25, 25 starts at pixel 10, 10.
    dc.SetWindowExt(1000, 1000);
    dc.SetViewportExt(400, 400);
    Font font;
    font.FaceName = "Courier New";
    font.Height = 100; // cell height in logical units: 40 pixels here
    dc.SelectObject(font);
    EXPECT_NEAR(dc.GetTextMetrics().tmHeight, 100, 3);
    // The background mode has not been set yet, so the red filling behind the first letter shows
    // that it is opaque by default.
    dc.SetBkColor(Qt::red);
    dc.TextOut(25, 25, "W");
    // The font is not selected again: the one already in the context has to be sized anew when the
    // mapping changes.
    dc.SetMapMode(MapMode::Text); // now 100 pixels
    dc.SetBkMode(BackgroundMode::Transparent);
    dc.TextOut(10, 150, "W");
    const QImage image = printer.Finish();
    const QImage small = image.copy(0, 0, 400, 100);
    EXPECT_GT(CountPixels(small, Red), 100);
    // One pixel above the 40 of the cell leaves room for rounding.
    EXPECT_LE(Canvas::Ink(small).height(), 41);
    const QImage large = image.copy(0, 100, 400, 300);
    EXPECT_EQ(CountPixels(large, Red), 0);
    // More than 50 pixels of ink can't come from a cell of 40, so the letter did grow with the
    // mapping.
    EXPECT_GT(Canvas::Ink(large).height(), 50);
}

TEST(DeviceContext, DrawTextCentresOnOneLineAndArcRunsCounterClockwise)
{
    Canvas canvas;
    DeviceContext &dc = *canvas.DC;
    dc.SetBkMode(BackgroundMode::Transparent);
    dc.DrawText("MO", QRect(0, 0, 100, 60), TextFormat::Center | TextFormat::VCenter | TextFormat::SingleLine);
    // The points only give directions from the centre at about 140, 140. Run clockwise, the same
    // arc would cover the other three quarters, which have to stay empty here.
    dc.Arc(100, 100, 181, 181, 180, 140, 140, 100); // from the right end up to the top
    const QImage image = canvas.Finish();
    const QRect text = Canvas::Ink(image.copy(0, 0, 100, 60));
    // The ink is measured, not the text cell, so the centre may be off by a few pixels.
    EXPECT_NEAR(text.center().x(), 50, 3);
    EXPECT_NEAR(text.center().y(), 30, 4);
    EXPECT_FALSE(Canvas::Ink(image.copy(141, 100, 40, 40)).isEmpty()); // upper right quarter
    EXPECT_TRUE(Canvas::Ink(image.copy(100, 100, 38, 80)).isEmpty());  // left half
    EXPECT_TRUE(Canvas::Ink(image.copy(100, 142, 80, 40)).isEmpty());  // lower half
}

TEST(BitmapDrawing, StretchesToTheRectangleAtAnySizeAndDrawsAtAPointUnscaled)
{
    QImage bitmap(2, 2, QImage::Format_RGB32);
    bitmap.setPixel(0, 0, qRgb(255, 0, 0));
    bitmap.setPixel(1, 0, qRgb(0, 255, 0));
    bitmap.setPixel(0, 1, qRgb(0, 0, 255));
    bitmap.setPixel(1, 1, qRgb(255, 255, 0));
    Canvas canvas;
    DeviceContext &dc = *canvas.DC;
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt(1000, 1000);
    // Ten units per pixel on both axes.
    dc.SetViewportExt(100, 100);
    StretchCache cache;
    DrawBitmapStretched(dc, 0, 0, 1000, 500, bitmap, cache);
    // The last two numbers are the right and bottom edges, not a size: the copy covers columns 0
    // to 59 and rows 60 to 89. Pixel 57, 87 is thus in its yellow lower right corner, and 60, 87
    // is outside.
    DrawBitmapStretched(dc, 0, 600, 600, 900, bitmap, cache); // another size: its own copy
    // A null picture draws nothing; the colours checked below would be gone if it cleared its
    // rectangle.
    DrawBitmapStretched(dc, 0, 0, 1000, 1000, QImage(), cache);
    // Only the position is mapped, to pixel 150, 150; the two by two pixels stay unscaled. It also
    // lies beyond the viewport extent, which scales but doesn't clip.
    DrawBitmapAt(dc, 1500, 1500, bitmap);
    const QImage image = canvas.Finish();
    EXPECT_EQ(image.pixel(2, 2), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(97, 2), qRgb(0, 255, 0));
    EXPECT_EQ(image.pixel(2, 47), qRgb(0, 0, 255));
    EXPECT_EQ(image.pixel(97, 47), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(50, 55), White);
    EXPECT_EQ(image.pixel(57, 87), qRgb(255, 255, 0));
    EXPECT_EQ(image.pixel(60, 87), White);
    EXPECT_EQ(Canvas::Ink(image.copy(140, 140, 60, 60)), QRect(10, 10, 2, 2));
}

TEST(StretchCache, KeepsTheStretchesOfTheLastTwoSizes)
{
    QImage bitmap(4, 2, QImage::Format_RGB32);
    bitmap.fill(qRgb(255, 0, 0));
    StretchCache cache;
    const QImage &first = cache.Stretched(bitmap, QSize(40, 20));
    EXPECT_EQ(first.size(), QSize(40, 20));
    EXPECT_EQ(first.pixel(39, 19), qRgb(255, 0, 0));
    // Equal cache keys mean the same image data came back and no new stretch was made. The number
    // is kept because later calls may replace the entry behind the reference.
    const qint64 kept = first.cacheKey();
    cache.Stretched(bitmap, QSize(80, 40));
    EXPECT_EQ(cache.Stretched(bitmap, QSize(40, 20)).cacheKey(), kept);
    // After this call 40 by 20 is the older entry both by creation and by last use, so the third
    // size pushes it out.
    cache.Stretched(bitmap, QSize(80, 40));
    cache.Stretched(bitmap, QSize(10, 10));
    EXPECT_NE(cache.Stretched(bitmap, QSize(40, 20)).cacheKey(), kept) << "the oldest size was stretched again";
}

TEST(Scroller, KeepsPositionsWithinRangeLessPageAndCopiesHorizontalValues)
{
    QWidget window;
    window.resize(200, 100);
    Scroller scroller(&window, 10, 10, 50, 40);
    const int xPage = scroller.XPage();
    const int yPage = scroller.YPage();
    EXPECT_EQ(xPage, scroller.ClientRect().width() / 10);
    EXPECT_EQ(yPage, scroller.ClientRect().height() / 10);
    EXPECT_LT(scroller.ClientRect().width(), 200); // the vertical bar takes its room
    scroller.ScrollTo(1000, 1000);
    // The furthest position shows the last full page, so it is range less page and not the range.
    EXPECT_EQ(scroller.XPos(), 50 - xPage);
    EXPECT_EQ(scroller.YPos(), 40 - yPage);
    // Positions count units; the origin is the same place in pixels, ten per unit.
    EXPECT_EQ(scroller.Origin(), QPoint(10 * (50 - xPage), 10 * (40 - yPage)));
    // The step left stays within range and counts in full, while the step up stops at 0.
    scroller.ScrollBy(-3, -1000);
    EXPECT_EQ(scroller.XPos(), 47 - xPage);
    EXPECT_EQ(scroller.YPos(), 0);
    // The page is now larger than the range, so range less page is negative and the position has
    // to settle at 0. The new range takes effect at once, without another scroll call.
    scroller.SetRange(5, 5);
    EXPECT_EQ(scroller.XPos(), 0);

    scroller.SetRange(50, 40);
    scroller.ScrollTo(7, 9);
    QWidget other;
    // Starts with no units, range or bars, so any horizontal value found below was copied.
    Scroller follower(&other, 0, 0, 0, 0, Scroller::NoBars);
    follower.CopyHorizontal(scroller);
    EXPECT_EQ(follower.XPos(), 7);
    EXPECT_EQ(follower.XUnit(), 10);
    EXPECT_EQ(follower.XRange(), 50);
    EXPECT_EQ(follower.XPage(), xPage);
    // The vertical position of 9 in the source must not come along.
    EXPECT_EQ(follower.YPos(), 0);
    EXPECT_EQ(follower.YRange(), 0);
    EXPECT_EQ(follower.Origin(), QPoint(70, 0));
}
