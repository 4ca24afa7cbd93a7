// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BitmapFile.h"
#include "app/Commands.h"
#include "app/CoordinateTexts.h"
#include "app/MainFrame.h"
#include "app/MapCoordinates.h"
#include "app/ProgramState.h"
#include "app/ProgramPaths.h"
#include "app/StatusWindow.h"
#include "app/WorldMapWindow.h"
#include "platform/Printer.h"

#include "testsupport/MessageRecorder.h"
#include "testsupport/PageCheck.h"

#include <QApplication>
#include <QMdiArea>
#include <QMouseEvent>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Checks the world map window and what surrounds it: degree conversion, coordinate texts, picking
// a place with the mouse, graticule, drag line, printing and the frame that hosts it. The map is
// 3600 x 1800 units, a tenth of a degree each, counted from 180 degrees west and 90 north; western
// longitudes are positive. In a 720 x 360 window a pixel is thus 5 units or half a degree. The
// window tests paint over a plain green picture in State, so any other colour comes from the
// window's own drawing.
const QRgb Green = qRgb(0, 160, 0);
const QRgb Black = qRgb(0, 0, 0);

// Every test starts with a plain green world and the graticule off.
class WorldMapTest : public testing::Test
{
protected:
    void SetUp() override
    {
        QImage world(64, 32, QImage::Format_RGB32);
        world.fill(Green);
        State.WorldBitmap = world;
    }

    // The caller owns the map through the pointer. It refers to State, so a test has to let it go
    // before the fixture does, which a local variable ensures.
    std::unique_ptr<WorldMapWindow> OpenMap(QSize size, StatusWindow *status = nullptr)
    {
        auto map = std::make_unique<WorldMapWindow>(nullptr, "Karte", nullptr, status, State);
        // The unique_ptr is the owner; a map that also deleted itself on closing would be deleted
        // twice.
        map->setAttribute(Qt::WA_DeleteOnClose, false);
        map->resize(size);
        map->show();
        return map;
    }

    ProgramState State;
    StatusWindow Status { nullptr, "Ortolan" };
};

// Mouse events sent straight to the map (QTest takes the point 0, 0 for
// the centre of the widget).
void Mouse(QWidget *map, QEvent::Type type, QPoint at)
{
    // As with real mouse input, a move names no button of its own but still reports the left one
    // as held, and a release no longer reports it.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), QPointF(map->mapToGlobal(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(map, &event);
}
void Press(QWidget *map, QPoint at) { Mouse(map, QEvent::MouseButtonPress, at); }
void Move(QWidget *map, QPoint at) { Mouse(map, QEvent::MouseMove, at); }
void Release(QWidget *map, QPoint at) { Mouse(map, QEvent::MouseButtonRelease, at); }
void Click(QWidget *map, QPoint at)
{
    Press(map, at);
    Release(map, at);
}

// Counts the paint events a widget gets.
class PaintCounter : public QObject
{
public:
    // Install it with installEventFilter on the widget to be watched.
    int Paints = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Adds 1 for a paint event and 0 for others. The event is passed on, so the widget still
        // paints.
        Paints += event->type() == QEvent::Paint;
        return QObject::eventFilter(watched, event);
    }
};

// Grabbing makes the map paint at once, without waiting for the event loop. RGB32 makes the pixels
// comparable with the opaque colours above.
QImage Picture(WorldMapWindow &map)
{
    return map.grab().toImage().convertToFormat(QImage::Format_RGB32);
}
}

TEST(MapCoordinates, ConvertWholeDegreesTruncatingTowardZero)
{
    // Map (1964, 420) is 180 - 196.4 = -16.4 and 90 - 42 = 48 degrees, giving -16 and 48. Rounding
    // down would give -17, so these cases pin the truncation; 0.5 likewise becomes 0.
    const struct
    {
        QPoint Map;
        int Longitude, Latitude;
    } cases[] = {
        { { 0, 0 }, 180, 90 }, { { 1800, 900 }, 0, 0 }, { { 3600, 1800 }, -180, -90 },
        { { 1805, 895 }, 0, 0 }, { { 1964, 420 }, -16, 48 }, { { 1795, 1371 }, 0, -47 },
    };
    for (const auto &c : cases) {
        const MapDegrees degrees = MapToDegrees(c.Map);
        EXPECT_EQ(degrees.Longitude, c.Longitude) << c.Map.x();
        EXPECT_EQ(degrees.Latitude, c.Latitude) << c.Map.y();
    }
    // The way back: (180 + 10) * 10 = 1900 and (90 - 50) * 10 = 400.
    EXPECT_EQ(DegreesToMap(-10, 50), QPoint(1900, 400));
    EXPECT_EQ(DegreesToMap(180, 90), QPoint(0, 0));
    EXPECT_EQ(DegreesToMap(-180, -90), QPoint(3600, 1800));
}

TEST(CoordinateTexts, WordsCarryTheDirection)
{
    // Zero counts as west and north. In the joined text Ost and Süd carry an extra blank, which
    // makes them as long as West and Nord; the single texts below do without it.
    EXPECT_EQ(PositionText(0, 0), "0.00°West und 0.00°Nord");
    EXPECT_EQ(PositionText(180, 90), "180.00°West und 90.00°Nord");
    EXPECT_EQ(PositionText(-16, 48), "16.00°Ost  und 48.00°Nord");
    EXPECT_EQ(PositionText(10.5, -33.87), "10.50°West und 33.87°Süd ");
    EXPECT_EQ(LongitudeText(-10.0), "10.00° Ost");
    EXPECT_EQ(LongitudeText(0.0), "0.00° West");
    EXPECT_EQ(LatitudeText(-33.87), "33.87° Süd");
    EXPECT_EQ(LatitudeText(50), "50.00° Nord");
    // Only one hour takes the singular, and zero gets a plus.
    EXPECT_EQ(TimeZoneText(-1.0), "UTC minus 1.0 Stunde");
    EXPECT_EQ(TimeZoneText(2.0), "UTC plus 2.0 Stunden");
    EXPECT_EQ(TimeZoneText(0.0), "UTC plus 0.0 Stunden");
    EXPECT_EQ(TimeZoneText(12.0), "UTC plus 12.0 Stunden");
    // Compared with a tolerance, because the conversion to radians is not exact.
    EXPECT_NEAR(SinDegrees(30), 0.5, 1e-12);
    EXPECT_NEAR(CosDegrees(60), 0.5, 1e-12);
    EXPECT_NEAR(SinDegrees(-90), -1.0, 1e-12);
}

TEST_F(WorldMapTest, PressShowsThePositionAndPicksStayInsideTheirRanges)
{
    auto map = OpenMap(QSize(720, 360), &Status);
    Press(map.get(), QPoint(360, 180));
    EXPECT_TRUE(map->Dragging());
    EXPECT_EQ(Status.Text(), "0.00°West und 0.00°Nord");
    // The status line follows the pointer during the drag and shows the full 180 and 90 degrees.
    Move(map.get(), QPoint(0, 0));
    EXPECT_EQ(Status.Text(), "180.00°West und 90.00°Nord");
    Release(map.get(), QPoint(0, 0));
    EXPECT_FALSE(map->Dragging());
    EXPECT_EQ(Status.Text(), "");
    // The stored pick is held just inside the range: 180 becomes 179.99 and 90 becomes 89.99.
    EXPECT_DOUBLE_EQ(map->PickedLongitude(), 179.99);
    EXPECT_DOUBLE_EQ(map->PickedLatitude(), 89.99);
    EXPECT_DOUBLE_EQ(map->SuggestedZeitzone(), -11.0);

    Click(map.get(), QPoint(1, 1)); // a click keeps the pressed point
    // Pixel (1, 1) is map (5, 5), which is 179.5 and 89.5 degrees, cut to whole degrees.
    EXPECT_DOUBLE_EQ(map->PickedLongitude(), 179.0);
    EXPECT_DOUBLE_EQ(map->PickedLatitude(), 89.0);

    // Dragged beyond the bottom right corner of the window.
    Press(map.get(), QPoint(700, 300));
    Move(map.get(), QPoint(800, 400));
    Release(map.get(), QPoint(800, 400));
    // Pixel 800 would be 180 - 400 = -220 degrees; the pick is limited to -179.99 instead.
    EXPECT_DOUBLE_EQ(map->PickedLongitude(), -179.99);
    EXPECT_DOUBLE_EQ(map->PickedLatitude(), -89.99);
    EXPECT_DOUBLE_EQ(map->SuggestedZeitzone(), 11.0);
}

TEST_F(WorldMapTest, SuggestedZoneIsTheWholeEasternDegreesOverFifteen)
{
    auto map = OpenMap(QSize(900, 450)); // four map units per pixel
    // Pixel 491 is map x 1964, longitude -16, so the zone is 16 / 15. Pixel 875 gives 170 / 15 =
    // 11.33 and pixel 10 gives -176 / 15 = -11.73, and both are limited to 11 hours either way.
    const struct
    {
        int X;
        double Zone;
    } cases[] = { { 491, 16.0 / 15.0 }, { 875, 11.0 }, { 450, 0.0 }, { 400, -20.0 / 15.0 }, { 10, -11.0 } };
    for (const auto &c : cases) {
        Click(map.get(), QPoint(c.X, 100));
        EXPECT_NEAR(map->SuggestedZeitzone(), c.Zone, 1e-12) << c.X;
    }
}

TEST_F(WorldMapTest, GraticuleOnlyWhenSwitchedOnAndTheWindowIsLargeEnough)
{
    State.ProgramOptions.Gradnetz = 1;
    auto large = OpenMap(QSize(720, 360));
    const QImage withGrid = Picture(*large);
    // The meridian of Greenwich (map x 1800) and the equator (map y 900).
    EXPECT_EQ(withGrid.pixel(360, 100), Black);
    EXPECT_EQ(withGrid.pixel(200, 180), Black);
    // Map (1825, 525) lies between the lines, where the world picture must show through.
    EXPECT_EQ(withGrid.pixel(365, 105), Green);
    EXPECT_EQ(withGrid.pixel(0, 0), Green);
    EXPECT_EQ(withGrid.pixel(719, 359), Green);

    // Each of these two windows is too small in one direction only, which already suffices to
    // leave the graticule out.
    auto small = OpenMap(QSize(499, 360));
    EXPECT_EQ(CountPixels(Picture(*small), Black), 0);
    auto low = OpenMap(QSize(720, 249));
    EXPECT_EQ(CountPixels(Picture(*low), Black), 0);

    State.ProgramOptions.Gradnetz = 0;
    large->update();
    // With the option off again, each pixel of the window is plain world.
    EXPECT_EQ(CountPixels(Picture(*large), Green), 720 * 360);
}

TEST_F(WorldMapTest, DragShowsALineWhileMovingAndLeavesNoTrace)
{
    // The graticule is on, so that a drag also has to restore the lines it crosses.
    State.ProgramOptions.Gradnetz = 1;
    auto map = OpenMap(QSize(720, 360));
    const QImage before = Picture(*map);
    Press(map.get(), QPoint(100, 100));
    EXPECT_EQ(Picture(*map), before); // both circles on one place cancel out
    Move(map.get(), QPoint(300, 200));
    const QImage during = Picture(*map);
    // The middle of the line from (100, 100) to (300, 200).
    EXPECT_NE(during.pixel(200, 150), before.pixel(200, 150));
    EXPECT_NE(during.pixel(298, 199), before.pixel(298, 199)); // up to the pointer
    Move(map.get(), QPoint(500, 120));
    const QImage moved = Picture(*map);
    // The new line passes x 200 at y 105, so nothing of it touches this point.
    EXPECT_EQ(moved.pixel(200, 150), before.pixel(200, 150)); // the old line is gone
    Release(map.get(), QPoint(500, 120));
    EXPECT_EQ(Picture(*map), before);
}

TEST_F(WorldMapTest, MapWindowsAreRecognisedAndPrintOnOnePage)
{
    QMdiArea frame;
    auto *map = new WorldMapWindow(nullptr, "Karte", nullptr, nullptr, State);
    // The MDI window takes the map over, which is why it has no smart pointer.
    QMdiSubWindow *sub = frame.addSubWindow(map);
    EXPECT_TRUE(IsWorldMapWindow(map));
    // The test also accepts the MDI window around a map, not just the map itself.
    EXPECT_TRUE(IsWorldMapWindow(sub));
    GraphicResultWindow graphic(nullptr, "Himmel", nullptr);
    EXPECT_FALSE(IsWorldMapWindow(&graphic));
    EXPECT_FALSE(IsWorldMapWindow(nullptr));

    QTemporaryDir dir;
    Printer printer;
    printer.SetOutputFile(dir.filePath("karte.pdf"));
    // No print dialog may open here, as nobody would answer it; the output goes to the PDF file.
    printer.SetPrompting(false);
    State.ProgramOptions.Gradnetz = 1;
    WorldMapWindow printed(nullptr, "Karte", &printer, nullptr, State);
    printed.resize(720, 360);
    printed.show();
    EXPECT_TRUE(printed.HandleCommand(Cmd::Print));
    EXPECT_EQ(PdfPageCount(dir.filePath("karte.pdf")), 1);
    EXPECT_TRUE(PdfPageTexts(dir.filePath("karte.pdf")).value(0).contains("-160"));
}

TEST(WorldBitmapFile, TheShippedWorldPictureLoads)
{
    // The picture has to lie beside the test program.
    const QImage world = LoadBitmapFile(QCoreApplication::applicationDirPath() + "/WORLD.BMP");
    ASSERT_FALSE(world.isNull());
    // 360 degrees across and 180 down.
    EXPECT_EQ(world.width(), 2 * world.height());
    EXPECT_EQ(BitmapFileDepth(world), 8);
}

TEST_F(WorldMapTest, TheFrameLoadsTheWorldAndRepaintsItsMapsWhenTheGraticuleIsSwitched)
{
    MessageRecorder messages;
    QTemporaryDir elsewhere; // started in a folder without WORLD.BMP: the program's own copy is used
    State.Paths.StartDirectory = elsewhere.path();
    // Without a picture in State the frame has to load one itself.
    State.WorldBitmap = QImage();
    {
        MainFrame frame(State, "Ortolan");
        EXPECT_TRUE(messages.Seen().empty());
        EXPECT_FALSE(State.WorldBitmap.isNull());
        ASSERT_NE(frame.PrinterObject(), nullptr);
        frame.resize(1200, 900);
        frame.show();
        // A window that is not exposed gets no paint events, and the counting below relies on
        // them.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
        EXPECT_FALSE(frame.HasWorldMapWindow());
        auto *map = new WorldMapWindow(&frame, "Karte", frame.PrinterObject(), frame.StatusLine(), State);
        frame.OpenChild(map);
        // The parent is the MDI window. This size leaves the map large enough for the graticule.
        map->parentWidget()->resize(760, 420);
        EXPECT_TRUE(frame.HasWorldMapWindow());
        QImage plain(64, 32, QImage::Format_RGB32);
        plain.fill(Green);
        // Replaces the loaded world, which may contain black itself; from here on black pixels
        // come from the graticule alone.
        State.WorldBitmap = plain;
        // Lets the paint events from opening and resizing pass before counting starts, so that
        // they are not taken for the repaint after the command.
        QTest::qWait(50);
        PaintCounter counter;
        map->installEventFilter(&counter);
        frame.Command(Cmd::Graticule);
        EXPECT_EQ(State.ProgramOptions.Gradnetz, 1);
        EXPECT_TRUE(frame.IsCommandChecked(Cmd::Graticule));
        QTest::qWait(50);
        // Has to be checked before Picture is called, since the grab makes the map paint in any
        // case.
        EXPECT_GT(counter.Paints, 0);
        EXPECT_GT(CountPixels(Picture(*map), Black), 100);
        frame.Command(Cmd::Graticule);
        QTest::qWait(50);
        EXPECT_EQ(CountPixels(Picture(*map), Black), 0);
    }
    // The end of the frame empties the picture in State, even though the test had put in its own.
    EXPECT_TRUE(State.WorldBitmap.isNull());
}
