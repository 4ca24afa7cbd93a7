// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/MessageRecorder.h"

#include "app/CoordinateTexts.h"
#include "app/MainClient.h"
#include "app/MainFrame.h"
#include "app/ProgramState.h"
#include "locations/LocationCommands.h"
#include "locations/ShowLocationWindow.h"
#include "app/Standort.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace
{
// Longitude comes before latitude here, the reverse of the order in the list file. Eastern
// longitudes are negative, so Wien has -16.37.
Standort Place(const QString &ort, double laenge, double breite)
{
    Standort standort;
    standort.Ort = ort;
    standort.Laenge = laenge;
    standort.Breite = breite;
    return standort;
}

// The map is 3600 by 1800 units with ten units to a degree and its centre at (1800, 900). Degrees
// are rounded first: Wien gives -16 and 48, so x is 1800 + 160 and y is 900 - 480. Halves go to
// the even number, -10.5 to -10 and 11.5 to 12. Positions off the map end at its edge, and a NaN
// counts as 0.
TEST(ShowLocationWindow, MarkAtTheWholeDegree)
{
    struct Case
    {
        const char *Name;
        double Laenge, Breite;
        QPoint Mark;
    } cases[] = {
        {"Vorgabe 10 Ost 50 Nord", -10.0, 50.0, {1900, 400}},
        {"Wien auf ganze Grad", -16.37, 48.21, {1960, 420}},
        {"Kartenmitte", 0.0, 0.0, {1800, 900}},
        {"halbe Grad zur geraden Zahl", -10.5, 11.5, {1900, 780}},
        {"negative halbe Grad", 2.5, -0.5, {1780, 900}},
        {"Westen positiv", 74.01, 40.71, {1060, 490}},
        {"ausserhalb der Karte", 1e300, -1e300, {0, 1800}},
        {"keine Zahl", std::numeric_limits<double>::quiet_NaN(), 0.0, {1800, 900}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ShowLocationWindow::MarkFor(c.Laenge, c.Breite), c.Mark) << c.Name;
}

TEST(ShowLocationWindow, TitleNamesPlaceAndPosition)
{
    const Standort vorgabe;
    EXPECT_EQ(ShowLocationWindow::TitleFor(vorgabe),
        QStringLiteral("Ort:  Standartvorgabe ") + PositionText(-10.0, 50.0));
    // Compared with a literal as well, so that the title does not rest on PositionText alone:
    // longitude -10 has to read as east.
    EXPECT_TRUE(ShowLocationWindow::TitleFor(vorgabe).contains(QStringLiteral("10.00\u00B0Ost")));

    const ProgramState state;
    // The title handed in stays until the window is shown, and then the one with place and
    // position replaces it.
    ShowLocationWindow window(nullptr, QStringLiteral("Ort zeigen"), nullptr, nullptr, state, vorgabe);
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Ort zeigen"));
    EXPECT_EQ(window.HelpContext, 2500);
    window.show();
    EXPECT_EQ(window.windowTitle(), ShowLocationWindow::TitleFor(vorgabe));
}

TEST(ShowLocationWindow, KeepsNothingOfThePlaceButMarkAndTitle)
{
    auto place = std::make_unique<Standort>(Place(QStringLiteral("Wien"), -16.37, 48.21));
    const ProgramState state;
    ShowLocationWindow window(nullptr, QStringLiteral("Ort zeigen"), nullptr, nullptr, state, *place);
    // The place is destroyed before show(), so a window that kept a reference to it would read
    // freed memory when it sets its title.
    place.reset();
    window.show();
    EXPECT_EQ(window.MarkPosition(), QPoint(1960, 420));
    EXPECT_TRUE(window.windowTitle().startsWith(QStringLiteral("Ort:  Wien ")));
}

TEST(ShowLocationWindow, PaintsAWhiteCrossOverTheMap)
{
    ProgramState state;
    // One plain colour, so that stretching the bitmap to twice its size yields no other shades and
    // the pixels can be compared exactly.
    QImage blue(360, 180, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 160));
    state.WorldBitmap = blue;

    ShowLocationWindow window(nullptr, QStringLiteral("Ort zeigen"), nullptr, nullptr, state,
                              Place(QStringLiteral("X"), -10.0, 50.0));
    window.resize(720, 360);
    window.show();
    const QImage picture = window.ClientPicture();
    ASSERT_EQ(picture.size(), QSize(720, 360));

    // Five map units per pixel: the mark (1900, 400) is at pixel (380, 80),
    // the arms reach ten pixels each way.
    const QRgb white = qRgb(255, 255, 255);
    // The centre and a point eight pixels out on each of the four arms.
    for (const QPoint on : {QPoint(380, 80), QPoint(372, 80), QPoint(388, 80), QPoint(380, 72), QPoint(380, 88)})
        EXPECT_EQ(picture.pixel(on), white) << on.x() << "," << on.y();
    // A diagonal neighbour shows that the mark is a cross and not a filled square; the points 15
    // pixels out lie beyond the arms.
    for (const QPoint off : {QPoint(388, 88), QPoint(395, 80), QPoint(380, 95), QPoint(100, 300)})
        EXPECT_EQ(picture.pixel(off), qRgb(0, 0, 160)) << off.x() << "," << off.y();
}

TEST(ShowLocationWindow, OpensAsChildOfTheFrame)
{
    MessageRecorder boxes;
    ProgramState state;
    MainFrame frame(state, QStringLiteral("Ortolan"));
    frame.show();
    ShowLocationWindow *window = ShowLocationWindow::Open(frame, QStringLiteral("Ort zeigen"), Place(QStringLiteral("Graz"), -15.44, 47.07));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->objectName(), QStringLiteral("OXShowOrtWin"));
    const QList<QMdiSubWindow *> children = frame.Client()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    // The window sits inside an MDI subwindow, so the client's list holds the wrapper and widget()
    // leads to the window itself.
    EXPECT_EQ(children[0]->widget(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_TRUE(window->windowTitle().startsWith(QStringLiteral("Ort:  Graz ")));
    EXPECT_FALSE(children[0]->windowIcon().isNull());
}

TEST(ShowLocationWindow, CommandShowsTheCurrentLocation)
{
    MessageRecorder boxes;
    ProgramState state;
    MainFrame frame(state, QStringLiteral("Ortolan")); // reads the location of the settings
    RegisterLocationCommands(frame.Handlers(), frame);
    frame.show();
    // Set after the frame is built, because its constructor would overwrite the place with the one
    // from the settings.
    state.CurrentStandort = Place(QStringLiteral("Basel"), -7.59, 47.56);
    frame.Command(205);
    QApplication::processEvents();
    const QList<QMdiSubWindow *> children = frame.Client()->subWindowList();
    ASSERT_EQ(children.size(), 1);
    auto *window = qobject_cast<ShowLocationWindow *>(children[0]->widget());
    ASSERT_NE(window, nullptr);
    // Longitude -7.59 rounds to -8 and latitude 47.56 to 48, which gives 1800 + 80 and 900 - 480.
    EXPECT_EQ(window->MarkPosition(), QPoint(1880, 420));
    EXPECT_EQ(window->windowTitle(), ShowLocationWindow::TitleFor(Place(QStringLiteral("Basel"), -7.59, 47.56)));
}
}
