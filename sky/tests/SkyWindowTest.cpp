// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/Commands.h"
#include "app/CoordinateTexts.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/PageCheck.h"
#include "platform/Printer.h"
#include "platform/ScreenContext.h"
#include "platform/Scroller.h"
#include "sky/MoonPhaseText.h"
#include "sky/SkyWindow.h"
#include "testsupport/TextProbe.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Checks a sky window built from a request: title, panel texts, chart pixels, printing and
// copying. Each test wraps a request in Shown, which shows the window at a fixed size and keeps
// its picture. The tests compare that picture, or the outcome of a command, with literal values
// and with texts from the window's own chart. The portrait test reads its PDF back both as text
// and as an image.
SkyRequest Request(const QString &place, double longitude, double latitude, double time, int day, int month,
                   int year, double zone = 1.0)
{
    return SkyRequest{longitude, latitude, zone, place, time, day, month, year};
}

// Eastern longitudes are negative here: the title test expects -16.0 to read 16.00°Ost. The time
// is in decimal hours, so 16.0 reads 16:00.
const SkyRequest Wien = Request(QStringLiteral("Wien"), -16.37, 48.2, 16.0, 21, 3, 2024);

// Lets the test read the window's scroller.
class ScrolledSkyWindow : public SkyWindow
{
public:
    using SkyWindow::SkyWindow;
    using SkyWindow::KeyScroller;
};

struct Shown
{
    explicit Shown(const SkyRequest &request)
        : window(nullptr, QStringLiteral("Himmel"), &printer, request)
    {
        window.resize(720, 420);
        window.show();
        // Taken once, after resizing and showing. The fixed RGB32 format matters to the clipboard
        // test, because QImage treats images of different formats as unequal.
        picture = window.ClientPicture().convertToFormat(QImage::Format_RGB32);
    }

    // The window is given this printer's address, so the printer is declared first: it is
    // constructed before the window and destroyed after it.
    Printer printer;
    ScrolledSkyWindow window;
    QImage picture;
};

}

TEST(SkyWindow, ClassIconHelpAndScroller)
{
    Shown shown(Wien);
    EXPECT_EQ(shown.window.objectName(), "OXHIMMELWIN");
    EXPECT_EQ(shown.window.HelpContext, 2515);
    EXPECT_FALSE(shown.window.windowIcon().isNull());
    const Scroller &scroller = *shown.window.KeyScroller();
    EXPECT_EQ(scroller.XUnit(), 10);
    EXPECT_EQ(scroller.YUnit(), 10);
    EXPECT_EQ(scroller.XRange(), 40);
    EXPECT_EQ(scroller.YRange(), 30);
    ScreenContext screen;
    EXPECT_EQ(shown.window.CharWidth(), screen.DC().GetTextMetrics().tmAveCharWidth);
    EXPECT_EQ(shown.window.LineHeight(), screen.DC().GetTextMetrics().tmHeight);
}

TEST(SkyWindow, TitleNamesThePlaceOrThePositionWithTheEnginesDateAndTime)
{
    // Decimal hours become minutes: 7.75 gives 07:45. A day past the end of the month runs on:
    // February 2024 has 29 days, so the 31st becomes 2 March. Without a place name the title gives
    // the position.
    const struct { const char *name; SkyRequest request; const char *title; } cases[] = {
        {"aus dem Menü", Wien, "Himmel über Wien 21.3.2024,DO 16:00"},
        {"von der Karte", Request(QString(), -16.0, 48.0, 12.5, 21, 3, 2024),
         "Himmel über 16.00°Ost  und 48.00°Nord 21.3.2024,DO 12:30"},
        {"31. Februar", Request(QStringLiteral("Wien"), -16.37, 48.2, 7.75, 31, 2, 2024),
         "Himmel über Wien 2.3.2024,SA 07:45"},
    };
    for (const auto &c : cases) {
        Shown shown(c.request);
        EXPECT_EQ(shown.window.windowTitle(), QString::fromUtf8(c.title)) << c.name;
        EXPECT_EQ(shown.window.Chart().PlaceName(), c.request.PlaceName) << c.name;
    }
}

TEST(SkyWindow, PanelTextsStandAtTheirPositions)
{
    const struct { const char *name; SkyRequest request; } cases[] = {
        {"Wien", Wien},
        {"Karte, 31. Februar", Request(QString(), -16.0, 48.0, 22.0, 31, 2, 2024, -3.0)},
    };
    for (const auto &c : cases) {
        Shown shown(c.request);
        const SkyChart &chart = shown.window.Chart();
        const int w = shown.window.CharWidth();
        const int h = shown.window.LineHeight();
        const int x = 350;
        const QColor white(255, 255, 255);
        // The upper block starts at 25 and the rise and set block at a fixed 110, both stepping by
        // the line height. With w = 7 and h = 16 the longitude label is at (350, 57) and its
        // value, ten widths on, at (420, 57). The moon phase leaves one row empty above it.
        const struct { QPoint at; QString text; } texts[] = {
            {{x, 25}, QStringLiteral("Datum: ") + chart.DateText() + QStringLiteral("     Zeit: ") + chart.TimeText()},
            {{x, 25 + h}, c.request.PlaceName},
            {{x, 25 + 2 * h}, QStringLiteral("Länge:  ")},
            {{x + 10 * w, 25 + 2 * h}, LongitudeText(c.request.Longitude)},
            {{x, 25 + 3 * h}, QStringLiteral("Breite: ")},
            {{x + 10 * w, 25 + 3 * h}, LatitudeText(c.request.Latitude)},
            {{x, 25 + 4 * h}, QStringLiteral("Zeitzone: ")},
            {{x + 10 * w, 25 + 4 * h}, TimeZoneText(c.request.Zone)},
            {{x, 110}, QStringLiteral("Sonnenaufgang: ")},
            {{x + 18 * w, 110}, chart.Sun().RisingText},
            {{x, 110 + h}, QStringLiteral("Sonnenuntergang: ")},
            {{x + 18 * w, 110 + h}, chart.Sun().SettingText},
            {{x, 110 + 2 * h}, QStringLiteral("Mondaufgang: ")},
            {{x + 18 * w, 110 + 2 * h}, chart.Moon().RisingText},
            {{x, 110 + 3 * h}, QStringLiteral("Monduntergang: ")},
            {{x + 18 * w, 110 + 3 * h}, chart.Moon().SettingText},
            {{x, 110 + 5 * h}, MoonPhaseText(chart.Moon().Waxing, chart.Moon().DaysToEvent)},
        };
        for (const auto &t : texts)
            EXPECT_TRUE(ShowsTextAt(shown.picture, t.at, t.text, white)) << c.name << ": " << t.text.toStdString();
        // The expected texts above come from the chart itself, so this pins the date independently
        // of it. Only the start is compared because the weekday follows.
        EXPECT_TRUE(chart.DateText().startsWith(c.request.Day == 31 ? "2.3.2024" : "21.3.2024")) << c.name;
    }
}

TEST(SkyWindow, RingAndChartAroundTheCentre)
{
    Shown shown(Wien);
    const QImage &picture = shown.picture;
    EXPECT_EQ(picture.pixelColor(170, 17), QColor(0, 0, 0));    // ring, 3 pixels outside the horizon
    EXPECT_EQ(picture.pixelColor(170, 18), QColor(255, 255, 255));
    EXPECT_EQ(picture.pixelColor(170, 20), QColor(0, 0, 0));    // the horizon circle
    EXPECT_EQ(picture.pixelColor(170, 100), QColor(0, 0, 255)); // the day sky
}

TEST(SkyWindow, LandscapePrinterIsRefusedAndNothingIsPrinted)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("himmel.pdf");
    Shown shown(Wien);
    shown.printer.SetOutputFile(pdf);
    shown.printer.SetPrompting(false);
    shown.printer.SetOrientation(QPageLayout::Landscape);
    MessageRecorder messages;
    // The command counts as handled even when printing is refused; the refusal shows in the
    // recorded message and the absent PDF.
    ASSERT_TRUE(shown.window.HandleCommand(Cmd::Print));
    ASSERT_EQ(messages.Seen().size(), 1);
    EXPECT_EQ(messages.Seen()[0].Text,
              QStringLiteral("Wählen Sie Druckerinstallation und stellen Sie Ihren Drucker auf Hochformat um."));
    EXPECT_EQ(messages.Seen()[0].Caption, "      Information");
    EXPECT_EQ(messages.Seen()[0].Icon, MessageIcon::Information);
    EXPECT_EQ(messages.Seen()[0].Owner, &shown.window);
    EXPECT_FALSE(QFileInfo::exists(pdf));
}

TEST(SkyWindow, PortraitPrintIsOnePageWithFrameTextsAndChart)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("himmel.pdf");
    Shown shown(Wien);
    shown.printer.SetOutputFile(pdf);
    shown.printer.SetPrompting(false);
    shown.printer.SetOrientation(QPageLayout::Portrait);
    MessageRecorder messages;
    ASSERT_TRUE(shown.window.HandleCommand(Cmd::Print));
    EXPECT_TRUE(messages.Seen().isEmpty());
    ASSERT_EQ(PdfPageCount(pdf), 1);
    const QStringList lines = PdfPageTexts(pdf).value(0).split('\n');
    QStringList simplified;
    // simplified() shrinks runs of blanks to one, so the five spaces before "Zeit:" compare as
    // one. Blank lines are dropped, but the order of the rest must match.
    for (const QString &line : lines)
        if (!line.simplified().isEmpty())
            simplified << line.simplified();
    const SkyChart &chart = shown.window.Chart();
    // The sun times and the days to full moon are literals and so also test the calculation; the
    // moon times only show that the print agrees with the chart.
    const QStringList expected = {
        QStringLiteral("Datum: 21.3.2024,DO Zeit: 16:00"),
        QStringLiteral("Wien"),
        QStringLiteral("Länge: ") + LongitudeText(-16.37),
        QStringLiteral("Breite: ") + LatitudeText(48.2),
        QStringLiteral("Zeitzone: ") + TimeZoneText(1.0),
        QStringLiteral("Sonnenaufgang: 05:54"),
        QStringLiteral("Sonnenuntergang: 18:09"),
        QStringLiteral("Mondaufgang: ") + chart.Moon().RisingText,
        QStringLiteral("Monduntergang: ") + chart.Moon().SettingText,
        QStringLiteral("4 Tage bis Vollmond"),
    };
    EXPECT_EQ(simplified, expected);

    const QString png = folder.filePath("seite");
    // With -singlefile the tool appends .png without a page number, hence the name loaded next. If
    // pdftoppm cannot run, the image is null and the assertion ends the test.
    QProcess::execute("pdftoppm", {"-r", "150", "-png", "-singlefile", pdf, png});
    const QImage page(png + ".png");
    ASSERT_FALSE(page.isNull());
    const QImage rgb = page.convertToFormat(QImage::Format_RGB32);
    // value() is the largest of the three colour channels, so black and darker greys count as
    // dark, while pure yellow, at 255, does not.
    const auto dark = [&rgb](int x, int y) { return QColor(rgb.pixel(x, y)).value() < 200; };
    const int W = rgb.width();
    const int H = rgb.height();
    int frameRows = 0;
    for (int y = 0; y < H / 20; ++y)
        frameRows += dark(W / 2, y);
    EXPECT_EQ(frameRows, 2); // the double frame along the top edge, above the texts
    EXPECT_GT(CountPixels(rgb, qRgb(255, 255, 0)), 10); // the sun, filled
    EXPECT_EQ(CountPixels(rgb, qRgb(0, 0, 255)), 0);    // no disc fill on paper
    // The horizon circle spans five sixths of the width around the middle.
    int left = W;
    // The two start at opposite edges, so the first dark pixel sets both. With no dark pixel they
    // stay at W and 0 and both checks below fail.
    int right = 0;
    // The band skips the top three tenths, where the texts stand, and the outer strips, so that
    // neither texts nor frame lines widen the measured span.
    for (int y = H * 3 / 10; y < H * 95 / 100; ++y)
        for (int x = W * 4 / 100; x < W * 96 / 100; ++x)
            if (dark(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // For W = 1240 the circle should run from 103 to 1137, each within 24 pixels.
    EXPECT_NEAR(left, W / 12, W / 50);
    EXPECT_NEAR(right, W - W / 12, W / 50);
}

TEST(SkyWindow, CopyPutsThePictureOfTheWindowOnTheClipboard)
{
    Shown shown(Wien);
    ASSERT_TRUE(shown.window.HandleCommand(Cmd::Copy));
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), shown.picture);
}
