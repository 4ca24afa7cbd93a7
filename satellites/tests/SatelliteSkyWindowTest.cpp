// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/Commands.h"
#include "app/CoordinateTexts.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/PageCheck.h"
#include "platform/Printer.h"
#include "platform/Scroller.h"
#include "satellites/PointingTexts.h"
#include "satellites/SatelliteSkyWindow.h"
#include "satellites/tests/DialPicture.h"
#include "sky/SkyTexts.h"
#include "testsupport/TextProbe.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Time, date and zone are the same for every request, so the tests differ only in place and
// satellite. Longitudes are west positive, as in the list.
SatelliteRequest Request(const QString &place, double longitude, double latitude, const QString &satellite,
                         double satelliteLongitude)
{
    SatelliteRequest request;
    request.Longitude = longitude;
    request.Latitude = latitude;
    request.Zone = 1.0;
    request.PlaceName = place;
    request.Time = 21.5;
    request.Day = 24;
    request.Month = 12;
    request.Year = 1996;
    request.SatelliteLongitude = satelliteLongitude;
    request.SatelliteName = satellite;
    return request;
}

// Default location, satellites due south, east of south and behind the earth.
const SatelliteRequest DueSouth = Request("Standartvorgabe", -10.0, 50.0, "Sued", -10.0);
const SatelliteRequest Astra = Request("Standartvorgabe", -10.0, 50.0, "Astra 1KR/1L/1M/1N", -19.2);
// 170° west and 10° east are 180° apart, so the satellite is on the far side of the earth.
const SatelliteRequest BehindTheEarth = Request("Standartvorgabe", -10.0, 50.0, "Fern", 170.0);

// Makes KeyScroller callable from the tests and takes over the constructors; the behaviour of the
// window is unchanged.
class ScrolledSatelliteSkyWindow : public SatelliteSkyWindow
{
public:
    using SatelliteSkyWindow::KeyScroller;
    using SatelliteSkyWindow::SatelliteSkyWindow;
};

struct Shown
{
    explicit Shown(const SatelliteRequest &request) : window(nullptr, QStringLiteral("Himmel"), &printer, request)
    {
        // The tests look at fixed pixel positions, so the window gets its preferred size before it
        // is shown and its picture taken.
        window.resize(window.sizeHint());
        window.show();
        // In this format pixel() returns opaque values that compare directly with qRgb. The
        // picture is taken once and does not follow later changes of the window.
        picture = window.ClientPicture().convertToFormat(QImage::Format_RGB32);
    }

    // Built before the window, which keeps company with its address, and destroyed after it.
    Printer printer;
    ScrolledSatelliteSkyWindow window;
    QImage picture;
};

// Counts pure red only, so blended edge pixels are left out. bottom() and right() of a QRect are
// still inside it, hence the <= in both loops. The area has to lie within the picture.
int RedPixelsIn(const QImage &picture, const QRect &area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += picture.pixel(x, y) == qRgb(255, 0, 0);
    return count;
}

// The area ends at 319 in both directions. The texts begin at x = 350, and a direction needle of
// 140 pixels reaches up to y = 360 at most, so red in here can only come from the chart.
const QRect ChartArea(20, 20, 300, 300);
const QPoint DirectionCentre(170, 500);
const QPoint ElevationCentre(385, 575);

}

TEST(SatelliteSkyWindow, ClassIconHelpScrollerAndChart)
{
    Shown shown(Astra);
    EXPECT_EQ(shown.window.objectName(), "OXSATHIMMELWIN");
    EXPECT_EQ(shown.window.HelpContext, 2535);
    EXPECT_FALSE(shown.window.windowIcon().isNull());
    const Scroller &scroller = *shown.window.KeyScroller();
    EXPECT_EQ(scroller.XUnit(), 10);
    EXPECT_EQ(scroller.YUnit(), 10);
    EXPECT_EQ(scroller.XRange(), 40);
    EXPECT_EQ(scroller.YRange(), 45);
    const SatelliteSkyChart &chart = shown.window.Chart();
    EXPECT_EQ(chart.SatelliteName(), "Astra 1KR/1L/1M/1N");
    EXPECT_EQ(chart.SatelliteLongitude(), -19.2);
    // Subtracting 180 gives the angle from south, with east negative: the same 11.94° east that
    // the list shows for this satellite.
    EXPECT_NEAR(chart.SatelliteAzimuth() - 180.0, -11.94, 0.005);
    EXPECT_NEAR(chart.SatelliteElevation(), 32.04, 0.005);
    EXPECT_TRUE(chart.SatelliteVisible());
    EXPECT_TRUE(chart.DateText().startsWith("24.12.1996")) << chart.DateText().toStdString();
    EXPECT_EQ(shown.window.windowTitle(), "Astra 1KR/1L/1M/1N für Standartvorgabe");
}

TEST(SatelliteSkyWindow, PanelLinesStandAtTheirRows)
{
    Shown shown(Astra);
    const int h = shown.window.LineHeight();
    // The values stand ten character widths to the right of their labels. Rows and columns follow
    // the font of the window, so the test does not depend on one font size.
    const int value = 350 + 10 * shown.window.CharWidth();
    const SatelliteSkyChart &chart = shown.window.Chart();
    // Label and value are separate entries because each is drawn at its own x. Rows that are not
    // listed, such as 3, 8 and 9, are not checked.
    const struct {
        int row;
        int x;
        QString text;
    } lines[] = {
        {2, 350, DateTimeLine(chart)},
        {4, 350, "Standartvorgabe"},
        {5, 350, QStringLiteral("Länge:  ")},
        {5, value, LongitudeText(-10.0)},
        {6, 350, "Breite: "},
        {6, value, LatitudeText(50.0)},
        {7, 350, "Zeitzone: "},
        {7, value, TimeZoneText(1.0)},
        {10, 350, "Richtung: "},
        {10, value, QStringLiteral("11.94° Ost ")},
        {11, 350, QStringLiteral("Höhe:     ")},
        {11, value, QStringLiteral("32.04°")},
    };
    for (const auto &line : lines)
        EXPECT_TRUE(ShowsTextAt(shown.picture, QPoint(line.x, 25 + line.row * h), line.text, Qt::white))
            << line.row << " " << line.text.toStdString();
}

TEST(SatelliteSkyWindow, SatelliteDueSouthHasTheNeedleStraightUp)
{
    Shown shown(DueSouth);
    // A direction of exactly zero is named "West", although the satellite is on neither side.
    EXPECT_EQ(DirectionText(shown.window.Chart().SatelliteAzimuth()), "0.00° West");
    // Three distances along the needle show that it is drawn over its length and not just at its
    // root or tip.
    for (int distance : {30, 80, 140})
        EXPECT_TRUE(RedNear(shown.picture, Towards(DirectionCentre, distance, 271))) << distance;
    // The three other quarter directions must be free of red, so a needle turned by 90° or drawn
    // to the wrong side fails.
    EXPECT_FALSE(RedNear(shown.picture, Towards(DirectionCentre, 100, 1)));
    EXPECT_FALSE(RedNear(shown.picture, Towards(DirectionCentre, 100, 91)));
    EXPECT_FALSE(RedNear(shown.picture, Towards(DirectionCentre, 100, 181)));
    EXPECT_GT(RedPixelsIn(shown.picture, ChartArea), 0); // the flag
}

TEST(SatelliteSkyWindow, SatelliteBelowTheHorizonHasNoFlagAndAFlatNeedle)
{
    Shown shown(BehindTheEarth);
    const SatelliteSkyChart &chart = shown.window.Chart();
    EXPECT_FALSE(chart.SatelliteVisible());
    EXPECT_LT(chart.SatelliteElevation(), 0.0);
    EXPECT_EQ(RedPixelsIn(shown.picture, ChartArea), 0);
    // The needle stops at the horizon and lies flat, however far below it the satellite is.
    for (int distance : {30, 80, 140})
        EXPECT_TRUE(RedNear(shown.picture, Towards(ElevationCentre, distance, 0))) << distance;
    const int h = shown.window.LineHeight();
    const int value = 350 + 10 * shown.window.CharWidth();
    // Unlike the needle, the text is not held at zero: it shows the true negative elevation.
    EXPECT_TRUE(ElevationText(chart.SatelliteElevation()).startsWith('-'));
    EXPECT_TRUE(ShowsTextAt(shown.picture, QPoint(value, 25 + 11 * h), ElevationText(chart.SatelliteElevation()),
                            Qt::white));
}

TEST(SatelliteSkyWindow, PlaceFromTheMapIsTitledByItsPosition)
{
    // A place picked on the map has no name, and the title then uses its coordinates.
    Shown shown(Request(QString(), -16.0, 48.0, "Astra 1KR/1L/1M/1N", -19.2));
    EXPECT_EQ(shown.window.windowTitle(), QStringLiteral("Astra 1KR/1L/1M/1N für ") + PositionText(-16.0, 48.0));
    // The same title spelled out, because the line above would follow any change in PositionText.
    // Two blanks stand between "Ost" and "und".
    EXPECT_EQ(shown.window.windowTitle(), QStringLiteral("Astra 1KR/1L/1M/1N für 16.00°Ost  und 48.00°Nord"));
}

TEST(SatelliteSkyWindow, LandscapePrinterIsRefusedWithTheOrientationMessage)
{
    QTemporaryDir folder;
    Shown shown(Astra);
    shown.printer.SetOutputFile(folder.filePath("satellit.pdf"));
    // With prompting off and a file as output, the print command runs without anybody answering a
    // dialog.
    shown.printer.SetPrompting(false);
    shown.printer.SetOrientation(QPageLayout::Landscape);
    MessageRecorder messages;
    // The command counts as handled even though nothing is printed, so the refusal shows only in
    // the message and in the missing file.
    ASSERT_TRUE(shown.window.HandleCommand(Cmd::Print));
    ASSERT_EQ(messages.Seen().size(), 1);
    EXPECT_EQ(messages.Seen()[0].Text,
              QStringLiteral("Wählen Sie Druckerinstallation und stellen Sie Ihren Drucker auf Hochformat um."));
    EXPECT_EQ(messages.Seen()[0].Caption, "      Information");
    EXPECT_EQ(messages.Seen()[0].Icon, MessageIcon::Information);
    // The orientation has to be checked before the output is opened, or an empty file would be
    // left behind.
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("satellit.pdf")));
}

TEST(SatelliteSkyWindow, PrintsTextsChartAndDialsOnOnePortraitPage)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("satellit.pdf");
    Shown shown(Astra);
    shown.printer.SetOutputFile(pdf);
    shown.printer.SetPrompting(false);
    shown.printer.SetOrientation(QPageLayout::Portrait);
    MessageRecorder messages;
    ASSERT_TRUE(shown.window.HandleCommand(Cmd::Print));
    EXPECT_TRUE(messages.Seen().isEmpty());
    EXPECT_EQ(PdfPageCount(pdf), 1);
    // value(0) gives an empty string if the PDF has no page, so the test then fails at the texts
    // and not at an invalid index.
    const QString text = PdfPageTexts(pdf).value(0);
    for (const QString &expected :
         {QStringLiteral("Datum: 24.12.1996"), QStringLiteral("Standartvorgabe"),
          QStringLiteral("Satellit:"), QStringLiteral("Astra 1KR/1L/1M/1N"), QStringLiteral("11.94° Ost"),
          QStringLiteral("32.04°"), QStringLiteral("Süd"), QStringLiteral("Nord"), QStringLiteral("80")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    const QStringList lines = text.split('\n');
    // Gives the first line that starts with the label, leaving indentation aside, or -1 if there
    // is none.
    const auto rowOf = [&lines](const QString &start) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].trimmed().startsWith(start))
                return i;
        return -1;
    };
    // Only the order counts, not the exact rows. A missing "Richtung:" or "Höhe:" gives -1, which
    // is never greater than the row before it, so that fails too.
    EXPECT_LT(rowOf("Satellit:"), rowOf("Richtung:"));
    EXPECT_LT(rowOf("Richtung:"), rowOf(QStringLiteral("Höhe:")));
}
