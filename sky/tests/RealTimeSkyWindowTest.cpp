// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/Standort.h"
#include "platform/ScreenContext.h"
#include "sky/MoonPhasePicture.h"
#include "sky/RealTimeSkyWindow.h"
#include "testsupport/TextProbe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Shows the real-time sky window for Vienna inside an MDI workspace and compares its chart values,
// its title and the pixels it draws with what is expected. InWorkspace builds the window, lets the
// events run and hands out pictures in one fixed format. The window keeps looking at the caller's
// Standort, so a test can change the location and call Refresh to make a tick happen. The change
// of date at midnight is tested by a pair of tests: one starts this program again under a fake
// clock, the other does the checking in that child process.
Standort Wien()
{
    Standort wien;
    wien.Laenge = -16.37;
    wien.Breite = 48.2;
    wien.Zeitzone = 1.0;
    wien.Ort = QStringLiteral("Wien");
    return wien;
}

// A real-time window as an MDI child of a workspace.
struct InWorkspace
{
    // The location must outlive the window, which reads it again on every Refresh; hence the tests
    // pass a named local and not a temporary. The window starts without a parent, and addSubWindow
    // hands it to the area, which deletes it.
    explicit InWorkspace(const Standort &location)
        : window(new RealTimeSkyWindow(nullptr, QStringLiteral("Himmel laufend anzeigen"), nullptr, location))
    {
        area.resize(800, 500);
        child = area.addSubWindow(window);
        area.show();
        child->show();
        QCoreApplication::processEvents();
    }
    // The fixed format lets whole images be compared with ==, which fails for differing formats,
    // and makes each pixel opaque like the rgb() of a QColor.
    QImage Picture() const { return window->ClientPicture().convertToFormat(QImage::Format_RGB32); }

    QMdiArea area;
    RealTimeSkyWindow *window;
    QMdiSubWindow *child = nullptr;
};

// Measuring and searching for text must use the font the window draws with; the first test checks
// the window's character width and line height against it.
const Font Variable = Font::AnsiVariable();
const QColor LightGrey(192, 192, 192);

}

TEST(RealTimeSkyWindow, ClassPlaceSizeFontAndTitle)
{
    const Standort wien = Wien();
    InWorkspace shown(wien);
    const RealTimeSkyWindow &window = *shown.window;
    EXPECT_EQ(window.objectName(), "OXREALHIMMELWIN");
    EXPECT_EQ(window.HelpContext, 2525);
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_EQ(shown.child->geometry(), QRect(0, 0, 620, 380));
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Momentaner Himmel über Wien"));
    ScreenContext screen;
    screen.DC().SelectObject(Variable);
    EXPECT_EQ(window.CharWidth(), screen.DC().GetTextMetrics().tmAveCharWidth);
    EXPECT_EQ(window.LineHeight(), screen.DC().GetTextMetrics().tmHeight);
    EXPECT_EQ(window.Chart().PlaceName(), "Wien");
    EXPECT_EQ(window.Chart().Latitude(), 48.2);
    EXPECT_EQ(window.Chart().TimeText(), QTime::currentTime().toString("hh:mm"));
}

TEST(RealTimeSkyWindow, WorkspaceColourOutsideThePanels)
{
    const Standort wien = Wien();
    InWorkspace shown(wien);
    const QImage picture = shown.Picture();
    const QColor workspace = shown.area.background().color();
    ASSERT_EQ(shown.window->BackgroundColour().rgb(), workspace.rgb());
    // Samples from the outer margin and from the strips between and beside the panels, where
    // nothing may be painted over the workspace.
    for (const QPoint at : {QPoint(5, 5), QPoint(340, 200), QPoint(605, 340), QPoint(360, 320), QPoint(200, 340)})
        EXPECT_EQ(picture.pixel(at), workspace.rgb()) << at.x() << "," << at.y();
    EXPECT_EQ(picture.pixelColor(11, 11), LightGrey); // the chart panel
    EXPECT_EQ(picture.pixelColor(10, 200), QColor(0, 0, 0));
    EXPECT_EQ(picture.pixelColor(13, 200), QColor(0, 0, 0));
    EXPECT_EQ(picture.pixelColor(15, 200), QColor(0, 0, 0));
    EXPECT_EQ(picture.pixelColor(17, 170), QColor(0, 0, 0)); // the ring
}

TEST(RealTimeSkyWindow, CompassRosePanelsAndMoonPhaseAtTheirPlaces)
{
    const Standort wien = Wien();
    InWorkspace shown(wien);
    const QImage picture = shown.Picture();
    const QImage rose = QImage(QStringLiteral(":/sky/KOMPASSROSE.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(rose.size(), QSize(35, 35));
    EXPECT_EQ(picture.copy(285, 25, 35, 35), rose);
    const SkyChart &chart = shown.window->Chart();
    // The expected bitmap is chosen from the chart's own moon values, so the test holds on
    // whatever day it runs.
    const QImage phase = QImage(QStringLiteral(":/sky/%1.bmp")
                                    .arg(MoonPhasePicture(chart.Moon().Waxing, chart.Moon().DaysToEvent)))
                             .convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(picture.copy(370, 245, 64, 64), phase);
    const int h = shown.window->LineHeight();
    // Date and time are taken from the chart and not from the clock, so a minute that passes after
    // the window was built does no harm.
    EXPECT_TRUE(ShowsTextAt(picture, {385, 25}, QStringLiteral("Datum: ") + chart.DateText()
                                + QStringLiteral("     Zeit: ") + chart.TimeText(), LightGrey, Variable));
    EXPECT_TRUE(ShowsTextAt(picture, {385, 25 + h}, QStringLiteral("Wien"), LightGrey, Variable));
    EXPECT_TRUE(ShowsTextAt(picture, {385, 25 + 2 * h},
                            QStringLiteral("Länge: 16.4 °Ost     Breite: 48.2 °Nord"), LightGrey, Variable));
    EXPECT_TRUE(ShowsTextAt(picture, {385, 80 + h}, QStringLiteral("0 02 04 06 08 10 12 14 16 18 20 22 24"),
                            LightGrey, Variable));
    EXPECT_TRUE(ShowsTextAt(picture, {385, 135 + h}, QStringLiteral("0 02 04 06 08 10 12 14 16 18 20 22 24"),
                            LightGrey, Variable));
    EXPECT_TRUE(ShowsTextAt(picture, {385, 190}, QStringLiteral("Taglänge:"), LightGrey, Variable));
    EXPECT_TRUE(ShowsTextAt(picture, {455, 245}, QStringLiteral("Sonnenaufgang: "), LightGrey, Variable));
}

// The panels are laid out in average character widths w of the window's
// font: bars of 38 w carry the hour scale, the times stand at 27 w, the
// times column at 18 w of a panel 24 w wide. All of it has to fit inside
// the information panel's innermost frame, Rectangle(355, 15, 595, 325).
TEST(RealTimeSkyWindow, EveryPanelLiesInsideTheInformationPanel)
{
    const Standort wien = Wien();
    InWorkspace shown(wien);
    const int w = shown.window->CharWidth();
    const int h = shown.window->LineHeight();
    ScreenContext screen;
    screen.DC().SelectObject(Variable);
    // Widths depend on the font selected into the device context, so the SelectObject above has to
    // come first.
    const auto width = [&screen](const QString &text) { return screen.DC().GetTextExtent(text).width(); };
    const int hourScale = width(QStringLiteral("0 02 04 06 08 10 12 14 16 18 20 22 24"));
    EXPECT_NEAR(hourScale, 38 * w, w);
    // Starting at 27 w in a bar of 38 w, the time has 11 average characters of room; in the times
    // column below it has 24 - 18 = 6.
    EXPECT_LE(27 * w + width(QStringLiteral("00:00")), 38 * w); // the time to the event, in its bar
    EXPECT_LE(18 * w + width(QStringLiteral("00:00")), 24 * w); // the times column, in its panel

    // The right and bottom edges of Rectangle are exclusive, so its lines lie at x = 355 and 594
    // and y = 15 and 324. This area runs from 356 to 593 and from 16 to 323, just within them.
    const QRect inside(356, 16, 238, 308);
    const struct { const char *name; QPoint at; int chars; int lines; } panels[] = {
        {"Kopf", {385, 25}, 38, 3},     {"Sonne", {385, 80}, 38, 3},  {"Mond", {385, 135}, 38, 3},
        {"Taglänge", {385, 190}, 38, 3}, {"Zeiten", {455, 245}, 24, 5},
    };
    QRect above;
    for (const auto &panel : panels) {
        // Each panel's frame stands 5 pixels outside its text. The header's starts at (380, 20)
        // and is 38 w + 10 wide: with w = 5 it ends at x = 579, with w = 6 at 617, which is too
        // far.
        const QRect frame(panel.at - QPoint(5, 5), QSize(panel.chars * w + 10, panel.lines * h + 10));
        EXPECT_TRUE(inside.contains(frame)) << panel.name << " " << frame.right() << "," << frame.bottom();
        // Comparing with the previous panel is enough because the table runs from top to bottom.
        // The first one meets a null rectangle, which intersects nothing.
        EXPECT_FALSE(frame.intersects(above)) << panel.name;
        above = frame;
    }
    EXPECT_LE(inside.right(), 620);

    // Nothing is drawn over the frame: its lines stay black and the gaps
    // between them show the workspace.
    const QImage picture = shown.Picture();
    const QColor workspace = shown.area.background().color();
    // Makes sure that columns 594, the frame's last line, and 595, the first pixel beyond it,
    // exist before they are read.
    ASSERT_GE(picture.width(), 597);
    for (int y = 16; y < 324; ++y) {
        ASSERT_EQ(picture.pixelColor(594, y), QColor(0, 0, 0)) << y;
        ASSERT_EQ(picture.pixel(595, y), workspace.rgb()) << y;
    }
    for (int x = 356; x < 594; ++x)
        ASSERT_EQ(picture.pixelColor(x, 324), QColor(0, 0, 0)) << x;
}

TEST(RealTimeSkyWindow, ANewLocationShowsFromTheNextTickOn)
{
    Standort location = Wien();
    InWorkspace shown(location);
    RealTimeSkyWindow &window = *shown.window;
    location.Ort = QStringLiteral("Graz");
    location.Breite = 47.07;
    location.Laenge = -15.44;
    location.Zeitzone = 2.0;
    // Handling events alone must not bring the new location in; title, chart and picture stay with
    // Vienna until Refresh, and then change together.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Momentaner Himmel über Wien"));
    EXPECT_EQ(window.Chart().PlaceName(), "Wien");
    EXPECT_EQ(window.Chart().Latitude(), 48.2);
    const QImage before = shown.Picture();
    const int h = window.LineHeight();
    EXPECT_TRUE(ShowsTextAt(before, {385, 25 + h}, QStringLiteral("Wien"), LightGrey, Variable));

    window.Refresh();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Momentaner Himmel über Graz"));
    EXPECT_EQ(window.Chart().PlaceName(), "Graz");
    EXPECT_EQ(window.Chart().Latitude(), 47.07);
    EXPECT_EQ(window.Chart().Longitude(), -15.44);
    EXPECT_EQ(window.Chart().Zone(), 2.0);
    EXPECT_TRUE(ShowsTextAt(shown.Picture(), {385, 25 + h}, QStringLiteral("Graz"), LightGrey, Variable));
}

TEST(RealTimeSkyWindow, AMinimisedWindowStillComputesOnEveryTick)
{
    Standort location = Wien();
    InWorkspace shown(location);
    shown.child->showMinimized();
    location.Ort = QStringLiteral("Linz");
    // Called directly, so the test neither waits for a tick nor depends on the minimised window
    // being painted.
    shown.window->Refresh();
    EXPECT_EQ(shown.window->Chart().PlaceName(), "Linz");
    EXPECT_EQ(shown.window->windowTitle(), QStringLiteral("Momentaner Himmel über Linz"));
}

// Run by the test below in a child process whose clock stands shortly
// before midnight and runs twenty times as fast; skipped in a normal run.
TEST(RealTimeSkyClock, DateChangesAtTheFirstTickAfterMidnight)
{
    if (qEnvironmentVariableIsEmpty("ORTOLAN_CLOCK_CHILD"))
        GTEST_SKIP() << "runs only under the fake clock";
    const Standort wien = Wien();
    RealTimeSkyWindow window(nullptr, QStringLiteral("Himmel laufend anzeigen"), nullptr, wien);
    ASSERT_EQ(window.Chart().DateText(), "21.3.2024,DO");
    // The clock starts at 23:58:40, so midnight is 80 seconds away, which at twenty times the
    // speed is 4 real seconds. The window has to be up by then.
    EXPECT_TRUE(window.Chart().TimeText().startsWith("23:5")) << window.Chart().TimeText().toStdString();
    QElapsedTimer waited;
    waited.start();
    // The limit of 600000 ms is about 30 real seconds, well inside the 60 the parent waits, so a
    // stuck clock fails here with a readable message.
    while (QDateTime::currentDateTime().date() == QDate(2024, 3, 21) && waited.elapsed() < 600000) // clock time, twenty times as fast
        QTest::qWait(20);
    ASSERT_EQ(QDateTime::currentDateTime().date(), QDate(2024, 3, 22));
    EXPECT_EQ(window.Chart().DateText(), "21.3.2024,DO"); // not before the tick
    window.Refresh();
    EXPECT_EQ(window.Chart().DateText(), "22.3.2024,FR");
    // Holds for the first minute of the new day, which is 3 real seconds; the short waits in the
    // loop keep the delay after midnight far below that.
    EXPECT_EQ(window.Chart().TimeText(), "00:00");
}

TEST(RealTimeSkyClock, RunsUnderAFakeClockAroundMidnight)
{
    // The child inherits the variable, so this check keeps it from starting a further child should
    // it ever run this test.
    if (!qEnvironmentVariableIsEmpty("ORTOLAN_CLOCK_CHILD"))
        GTEST_SKIP() << "this is the child";
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("ORTOLAN_CLOCK_CHILD", "1");
    // The sanitizer runtime accepts the clock library loaded before it.
    environment.insert("ASAN_OPTIONS", environment.value("ASAN_OPTIONS") + ":verify_asan_link_order=0");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The "@" form sets the starting moment and lets the clock run on from there; x20 is its
    // speed.
    child.start("faketime", {"-f", "@2024-03-21 23:58:40 x20", QCoreApplication::applicationFilePath(),
                             "--gtest_filter=RealTimeSkyClock.DateChangesAtTheFirstTickAfterMidnight"});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
    // The exit code is also 0 when the test was skipped or the filter matched nothing. Only this
    // line shows that it really ran and passed.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}
