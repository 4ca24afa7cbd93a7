// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/Commands.h"
#include "app/StatusWindow.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/PageCheck.h"
#include "calendar/CalendarWindow.h"
#include "calendar/DayPanel.h"
#include "calendar/DayPanelText.h"
#include "calendar/MonthGrid.h"
#include "app/Standort.h"
#include "platform/DeviceContext.h"
#include "platform/Printer.h"
#include "platform/ScreenContext.h"
#include "platform/Scroller.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Drives the month calendar window from outside: it paints the window into images and probes their
// pixels, presses the mouse on day cells, and runs the print, copy and save commands. Many tests
// build a Framed, which shows the window inside a frame and takes its picture at once. Expected
// cell positions come from MonthGrid::CellRect and most of the panel text from DayPanelText, so
// these tests check how the window uses them, not their own results.
enum class Ink { Red, Blue, Black };

// Whether the inside of a cell (its frame left out) holds text of that colour.
bool HasInk(const QImage &image, const QRect &cell, Ink ink)
{
    // The frame is drawn on left() and right() - 1, as the month test checks, so the uneven
    // margins keep one pixel clear of it on both sides. A cell from x = 0 to 49 has its frame at 0
    // and 48 and is scanned from 2 to 46.
    const QRect inside = cell.adjusted(2, 2, -3, -3);
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // The limits 90 and 200 leave a gap, so the blended pixels at the edge of smoothed
            // letters count as no ink: (255, 128, 128) is neither red nor black. One pixel that
            // passes is enough.
            const bool dark = c.red() < 90 && c.green() < 90 && c.blue() < 90;
            if ((ink == Ink::Red && c.red() > 200 && c.green() < 90 && c.blue() < 90)
                || (ink == Ink::Blue && c.blue() > 200 && c.red() < 90 && c.green() < 90)
                || (ink == Ink::Black && dark))
                return true;
        }
    }
    return false;
}

// 23 blanks plus 6 pixels by 6 lines plus 6 pixels of bold "Courier New"
// whose cell is 14 points high on the screen, border included.
QSize PanelSizeOfFourteenPoints()
{
    Font font;
    font.FaceName = QStringLiteral("Courier New");
    font.Weight = 700;
    // Converts points to pixels in whole numbers, rounding down: at 96 dots per inch 96 * 14 / 72
    // gives 18, not 18.67.
    font.Height = int(QGuiApplication::primaryScreen()->logicalDotsPerInchY()) * 14 / 72;
    ScreenContext screen;
    screen.DC().SelectObject(font);
    const QSize blank = screen.DC().GetTextExtent(QStringLiteral(" "));
    return QSize(23 * blank.width() + 6, 6 * blank.height() + 6);
}

// The location a program starts with.
const Standort DefaultPlace;

// The request carries its values as texts, without leading zeros: Month(9, 2024) holds "9" and
// "2024".
CalendarRequest Month(int month, int year)
{
    return CalendarRequest{QString::number(month), QString::number(year)};
}

// A calendar window for `place` shown inside a frame-like top-level window.
struct Framed
{
    // Window is initialised last because it takes the addresses of Frame, PrinterDevice and
    // Status. Its Qt parent is Frame, which deletes it, so nothing here does.
    explicit Framed(const CalendarRequest &request, QSize frameSize = QSize(700, 500),
                    const Standort &place = Standort())
        : Place(place), Status(nullptr, QStringLiteral("Ortolan")),
          Window(new CalendarWindow(&Frame, QStringLiteral("Kalender"), &PrinterDevice, &Status, request, Place))
    {
        Frame.resize(frameSize);
        Window->setGeometry(0, 0, frameSize.width(), frameSize.height());
        Frame.show();
        // The picture is taken once, before any mouse press, so it never shows what a test does
        // afterwards.
        Picture = Window->grab().toImage();
    }
    // The cell is in unscrolled coordinates, which fits a window still at its scroll origin. After
    // scrolling, the origin must be subtracted as well.
    QPoint CellCentre(int day) const { return Window->DayCell(day).center(); }

    // Members are built in this order, so the ones Window points to must stay declared above it.
    Standort Place;
    QWidget Frame;
    Printer PrinterDevice;
    StatusWindow Status;
    CalendarWindow *Window;
    QImage Picture;
};

}

TEST(CalendarWindow, TitleClassHelpAndTheFontMeasuredOnTheScreen)
{
    Framed shown(Month(9, 2024));
    CalendarWindow &window = *shown.Window;
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Kalender für September 2024"));
    EXPECT_EQ(window.objectName(), "OXKALENDERWIN");
    EXPECT_EQ(window.HelpContext, 2505);
    EXPECT_FALSE(window.windowIcon().isNull());
    EXPECT_FALSE(window.cursor().pixmap().isNull());
    EXPECT_GT(window.CharWidth(), 10);
    EXPECT_GE(window.LineHeight(), 45);
    // The count is one more than the number of days, because day cells are numbered from 1: 30
    // days give 31. Loops over the days therefore run while day < CellCount().
    EXPECT_EQ(window.CellCount(), 31);

    // Built without parent, printer and status line, which the window has to accept.
    CalendarWindow jaenner(nullptr, QStringLiteral("Kalender"), nullptr, nullptr, Month(1, 1996), DefaultPlace);
    jaenner.show();
    EXPECT_EQ(jaenner.windowTitle(), QStringLiteral("Kalender für Jänner 1996"));
}

// Covers both ends of the week. 1 September 2024 is a Sunday, so it stands alone in column 7 of
// row 1, the 2nd opens row 2 and the 30th falls in row 6. 1 January 1996 is a Monday, so the 31st,
// a Wednesday, lands in column 3 of row 5.
TEST(CalendarWindow, MonthsStartingOnSundayAndOnMondayInTheirColours)
{
    {
        Framed september(Month(9, 2024));
        const CalendarWindow &window = *september.Window;
        const int u = window.CharWidth() + 5;
        const int h = window.LineHeight();
        EXPECT_EQ(window.DayCell(1), MonthGrid::CellRect(7, 1, u, h));
        EXPECT_EQ(window.DayCell(2), MonthGrid::CellRect(1, 2, u, h));
        EXPECT_EQ(window.DayCell(30), MonthGrid::CellRect(1, 6, u, h));
        EXPECT_TRUE(HasInk(september.Picture, window.DayCell(1), Ink::Red));
        EXPECT_TRUE(HasInk(september.Picture, window.DayCell(8), Ink::Red));
        EXPECT_FALSE(HasInk(september.Picture, window.DayCell(2), Ink::Red));
        EXPECT_TRUE(HasInk(september.Picture, window.DayCell(2), Ink::Black));
        // Blue marks today, so a month in the past must have none.
        for (int day = 1; day <= 30; ++day)
            EXPECT_FALSE(HasInk(september.Picture, window.DayCell(day), Ink::Blue)) << day;
        const QRect first = window.DayCell(1);
        // QRect's right() and bottom() are the last pixels inside the cell. The frame's far corner
        // lies one pixel further in, and the outermost pixel stays free of it.
        EXPECT_EQ(september.Picture.pixelColor(first.topLeft()), QColor(0, 0, 0));
        EXPECT_EQ(september.Picture.pixelColor(first.right() - 1, first.bottom() - 1), QColor(0, 0, 0));
        EXPECT_NE(september.Picture.pixelColor(first.bottomRight()), QColor(0, 0, 0));
        // Row 0 holds the weekday heads. HasInk cuts three pixel rows off the bottom, and
        // stretching the cell by two gives back all but one. The head is black even above the red
        // Sundays.
        const QRect soHead = MonthGrid::CellRect(7, 0, u, h);
        EXPECT_TRUE(HasInk(september.Picture, soHead.adjusted(0, 0, 0, 2), Ink::Black));
    }
    {
        Framed jaenner(Month(1, 1996));
        const CalendarWindow &window = *jaenner.Window;
        const int u = window.CharWidth() + 5;
        const int h = window.LineHeight();
        EXPECT_EQ(window.CellCount(), 32);
        EXPECT_EQ(window.DayCell(1), MonthGrid::CellRect(1, 1, u, h));
        EXPECT_EQ(window.DayCell(31), MonthGrid::CellRect(3, 5, u, h));
        EXPECT_TRUE(HasInk(jaenner.Picture, window.DayCell(7), Ink::Red));
        EXPECT_TRUE(HasInk(jaenner.Picture, window.DayCell(1), Ink::Black));
    }
}

namespace {

// Lets the test read the window's scroller.
class ScrollingCalendar : public CalendarWindow
{
public:
    using CalendarWindow::CalendarWindow;
    using CalendarWindow::KeyScroller;
};

}

TEST(CalendarWindow, ScrollRangeIsTheColumnAndRowAfterTheLastDayInCharacterUnits)
{
    // The ranges follow from the last day's cell plus one. 31 January 1996 is in column 3, row 5,
    // giving 4 and 6; 30 September 2024 is in column 1, row 6, giving 2 and 7; 28 February 2021 is
    // in column 7, row 4, giving 8 and 5.
    const struct { const char *Name; int Month, Year, XRange, YRange; } cases[] = {
        {"Jänner 1996", 1, 1996, 4, 6},
        {"September 2024", 9, 2024, 2, 7},
        {"Februar 2021", 2, 2021, 8, 5},
    };
    for (const auto &c : cases) {
        ScrollingCalendar window(nullptr, QStringLiteral("Kalender"), nullptr, nullptr, Month(c.Month, c.Year),
                                 DefaultPlace);
        window.resize(200, 150);
        window.show();
        const Scroller &scroller = *window.KeyScroller();
        EXPECT_EQ(scroller.XUnit(), window.CharWidth()) << c.Name;
        EXPECT_EQ(scroller.YUnit(), window.LineHeight()) << c.Name;
        // The ranges are set by the first paint, so the window has to be painted before they are
        // read.
        window.grab();
        EXPECT_EQ(scroller.XRange(), c.XRange) << c.Name;
        EXPECT_EQ(scroller.YRange(), c.YRange) << c.Name;
    }
}

TEST(CalendarWindow, APressInAScrolledWindowFindsTheDayUnderTheMouse)
{
    ScrollingCalendar window(nullptr, QStringLiteral("Kalender"), nullptr, nullptr, Month(1, 1996), DefaultPlace);
    window.resize(300, 120);
    window.show();
    window.grab();
    Scroller &scroller = *window.KeyScroller();
    // ScrollTo counts in scroll units while Origin answers in pixels, so two units down are two
    // line heights.
    scroller.ScrollTo(0, 2);
    ASSERT_EQ(scroller.Origin(), QPoint(0, 2 * window.LineHeight()));
    // Mouse positions are relative to the visible window, so the origin comes off the cell's
    // position. A hit test that forgot to add it back would look two rows too high.
    const QPoint onTheTenth = window.DayCell(10).center() - scroller.Origin();
    QTest::mousePress(&window, Qt::LeftButton, {}, onTheTenth);
    ASSERT_NE(window.Panel(), nullptr);
    EXPECT_EQ(window.SelectedDay(), 10);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, onTheTenth);
}

TEST(CalendarWindow, TodayIsBlueOnlyInTheCurrentMonth)
{
    const QDate today = QDate::currentDate();
    Framed current(Month(today.month(), today.year()));
    const CalendarWindow &window = *current.Window;
    // Each day is compared with today, so both a missing blue and a blue on the wrong day fail.
    for (int day = 1; day < window.CellCount(); ++day)
        EXPECT_EQ(HasInk(current.Picture, window.DayCell(day), Ink::Blue), day == today.day()) << day;
    // Matters when the test runs on a Sunday: blue then has to replace the Sunday red.
    EXPECT_FALSE(HasInk(current.Picture, window.DayCell(today.day()), Ink::Red));

    // The same month a year earlier shows that the year counts too, not just day and month.
    const QDate lastYear = today.addYears(-1);
    Framed earlier(Month(lastYear.month(), lastYear.year()));
    for (int day = 1; day < earlier.Window->CellCount(); ++day)
        EXPECT_FALSE(HasInk(earlier.Picture, earlier.Window->DayCell(day), Ink::Blue)) << day;
}

TEST(CalendarWindow, HoldingTheButtonOnADayShowsItsPanelAndStatus)
{
    Standort wien;
    // Longitude is negative to the east here: Vienna lies at about 16.37 degrees east.
    wien.Laenge = -16.37;
    wien.Breite = 48.2;
    wien.Zeitzone = 1.0;
    wien.Ort = QStringLiteral("Wien");
    Framed jaenner(Month(1, 1996), QSize(700, 500), wien);
    CalendarWindow &window = *jaenner.Window;

    QTest::mousePress(&window, Qt::LeftButton, {}, jaenner.CellCentre(13));
    ASSERT_NE(window.Panel(), nullptr);
    EXPECT_EQ(window.SelectedDay(), 13);
    // The panel is a child of the frame, not of the calendar window, so its geometry is in frame
    // coordinates. The window sits at (0, 0) in the frame, so both systems agree in these tests.
    EXPECT_EQ(window.Panel()->parentWidget(), &jaenner.Frame);
    EXPECT_TRUE(window.Panel()->isVisible());
    // The day it shows, then its times.
    EXPECT_EQ(window.Panel()->Text(), QStringLiteral("Samstag, 13.01.1996\r\n") + DayPanelText(13, 1, 1996, wien));
    EXPECT_TRUE(DayPanelText(13, 1, 1996, wien).startsWith("Sonnenaufgang  : 07:42\r\n"));
    EXPECT_EQ(window.Panel()->size(), PanelSizeOfFourteenPoints());
    EXPECT_EQ(jaenner.Status.Text(), QStringLiteral("Auf-/Untergangszeiten gelten für Wien"));
    const QImage panel = window.Panel()->grab().toImage();
    // One pixel near the lower edge stands for the blue ground, and a count of white pixels for
    // the text on it.
    EXPECT_EQ(panel.pixelColor(panel.width() / 2, panel.height() - 3), QColor(0, 0, 255));
    EXPECT_GT(CountPixels(panel, qRgb(255, 255, 255)), 20);

    QTest::mouseRelease(&window, Qt::LeftButton, {}, jaenner.CellCentre(13));
    EXPECT_EQ(window.Panel(), nullptr);
    // A panel that was merely hidden would still be found among the frame's children.
    EXPECT_TRUE(jaenner.Frame.findChildren<DayPanel *>().isEmpty());
    EXPECT_EQ(jaenner.Status.Text(), QString());
}

TEST(CalendarWindow, APressAfterTheDaysLeftOutInOctober1582ShowsTheDayInTheCell)
{
    Framed reform(Month(10, 1582));
    CalendarWindow &window = *reform.Window;
    // The 4th is followed by the 15th, so the month has 21 days and the count is 22. From cell 5
    // on the day is the cell number plus 10: cell 5 is the 15th and cell 21 the 31st.
    ASSERT_EQ(window.CellCount(), 22);
    // The heading names the weekday of the column the day stands in.
    const struct { int Cell, Day; const char *Heading; } cases[] = {
        {4, 4, "Montag, 04.10.1582"}, {5, 15, "Freitag, 15.10.1582"}, {21, 31, "Sonntag, 31.10.1582"}};
    for (const auto &c : cases) {
        QTest::mousePress(&window, Qt::LeftButton, {}, reform.CellCentre(c.Cell));
        ASSERT_NE(window.Panel(), nullptr) << c.Cell;
        EXPECT_EQ(window.SelectedDay(), c.Day) << c.Cell;
        EXPECT_EQ(window.Panel()->Text(),
                  QString::fromUtf8(c.Heading) + QStringLiteral("\r\n") + DayPanelText(c.Day, 10, 1582, DefaultPlace))
            << c.Cell;
        QTest::mouseRelease(&window, Qt::LeftButton, {}, reform.CellCentre(c.Cell));
    }
}

TEST(CalendarWindow, APressBesideTheDaysShowsNothing)
{
    Framed jaenner(Month(1, 1996));
    CalendarWindow &window = *jaenner.Window;
    // A text set beforehand shows that neither the press nor the release touches the status line
    // when no panel was opened.
    jaenner.Status.SetStatusText("vorher");
    const QRect first = window.DayCell(1);
    // The three points lie left of the first cell, in the head row above it, and in the empty cell
    // after the 31st, which is a Wednesday.
    for (const QPoint &beside : {QPoint(first.left() - 3, first.center().y()), first.center() - QPoint(0, first.height()),
                                 window.DayCell(31).center() + QPoint(first.width(), 0)}) {
        QTest::mousePress(&window, Qt::LeftButton, {}, beside);
        EXPECT_EQ(window.Panel(), nullptr);
        QTest::mouseRelease(&window, Qt::LeftButton, {}, beside);
        EXPECT_EQ(jaenner.Status.Text(), "vorher");
    }
}

TEST(CalendarWindow, APanelNearTheFrameEdgesIsKeptEightPixelsInside)
{
    Framed small(Month(9, 2024), QSize(420, 330));
    CalendarWindow &window = *small.Window;
    // The 29th is a Sunday and so stands in the rightmost column, low in the window. A panel
    // opened there would run over both edges of this small frame.
    const QRect last = window.DayCell(29);
    // The press must fall inside the 330 pixel high window, or the check below would prove
    // nothing.
    ASSERT_LT(last.bottom(), 330);
    const QPoint near(last.right() - 1, last.bottom() - 1);
    QTest::mousePress(&window, Qt::LeftButton, {}, near);
    ASSERT_NE(window.Panel(), nullptr);
    const QRect panel = window.Panel()->geometry();
    // x() + width() is the first pixel past the panel, so exactly eight pixels stay free: the
    // panel ends at 412 across and 322 down.
    EXPECT_EQ(panel.x() + panel.width(), 420 - 8);
    EXPECT_EQ(panel.y() + panel.height(), 330 - 8);
    QTest::mouseRelease(&window, Qt::LeftButton, {}, near);

    QTest::mousePress(&window, Qt::LeftButton, {}, window.DayCell(2).topLeft() + QPoint(1, 1));
    ASSERT_NE(window.Panel(), nullptr);
    // With room to spare the panel is not moved: its top left corner lies 16 pixels straight below
    // the pressed point.
    EXPECT_EQ(window.Panel()->pos(), window.DayCell(2).topLeft() + QPoint(1, 1 + 16));
    QTest::mouseRelease(&window, Qt::LeftButton, {}, window.DayCell(2).topLeft());
}

TEST(CalendarWindow, LandscapePrinterIsRefusedWithTheOrientationMessage)
{
    QTemporaryDir folder;
    Framed september(Month(9, 2024));
    september.PrinterDevice.SetOutputFile(folder.filePath("kalender.pdf"));
    // With prompting off and an output file set, the print command can run without a dialog
    // waiting for an answer.
    september.PrinterDevice.SetPrompting(false);
    september.PrinterDevice.SetOrientation(QPageLayout::Landscape);
    MessageRecorder messages;
    // The command counts as handled although nothing is printed. The refusal shows only in the
    // message and in the absence of the file.
    ASSERT_TRUE(september.Window->HandleCommand(Cmd::Print));
    ASSERT_EQ(messages.Seen().size(), 1);
    EXPECT_EQ(messages.Seen()[0].Text,
              QStringLiteral("Wählen Sie Druckerinstallation und stellen Sie Ihren Drucker auf Hochformat um."));
    EXPECT_EQ(messages.Seen()[0].Caption, "      Information");
    EXPECT_EQ(messages.Seen()[0].Icon, MessageIcon::Information);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath("kalender.pdf")));
}

TEST(CalendarWindow, PrintsTheMonthOnOnePortraitPage)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath("kalender.pdf");
    Framed jaenner(Month(1, 1996));
    jaenner.PrinterDevice.SetOutputFile(pdf);
    jaenner.PrinterDevice.SetPrompting(false);
    jaenner.PrinterDevice.SetOrientation(QPageLayout::Portrait);
    MessageRecorder messages;
    ASSERT_TRUE(jaenner.Window->HandleCommand(Cmd::Print));
    EXPECT_TRUE(messages.Seen().empty());
    EXPECT_EQ(PdfPageCount(pdf), 1);
    const QString info = RunTool("pdfinfo", {pdf});
    EXPECT_TRUE(info.contains(QStringLiteral("Kalender für Jänner 1996"))) << info.toStdString();
    // pdfinfo gives width before height, as in "595 x 842" for an upright A4 page, so portrait
    // means that the first number is the smaller one.
    const QRegularExpression size(R"(Page size:\s+([\d.]+) x ([\d.]+))");
    const auto match = size.match(info);
    ASSERT_TRUE(match.hasMatch());
    EXPECT_LT(match.captured(1).toDouble(), match.captured(2).toDouble());
    const QString text = PdfPageTexts(pdf).value(0);
    EXPECT_TRUE(text.contains(QStringLiteral("Jänner 1996"))) << text.toStdString();
    // Line breaks and runs of blanks become single blanks, so the page can be checked as a plain
    // sequence of words.
    const QStringList words = text.simplified().split(' ');
    const int heads = int(words.indexOf("MO"));
    // indexOf gives -1 when the heads are missing, and mid would then compare the wrong words.
    ASSERT_GE(heads, 0);
    // Seven heads and then "1": the first day follows the heads directly in the extracted text.
    EXPECT_EQ(words.mid(heads, 8), QStringList({"MO", "DI", "MI", "DO", "FR", "SA", "SO", "1"}));
    EXPECT_EQ(words.last(), "31");
}

TEST(CalendarWindow, CopyPutsThePictureOfTheWindowOnTheClipboard)
{
    Framed jaenner(Month(1, 1996));
    ASSERT_TRUE(jaenner.Window->HandleCommand(Cmd::Copy));
    const QImage copied = QGuiApplication::clipboard()->image();
    ASSERT_FALSE(copied.isNull());
    const QImage shown = jaenner.Window->ClientPicture();
    EXPECT_EQ(copied.size(), shown.size());
    // QImage compares unequal when the pixel formats differ, so both pictures are brought to one
    // format first.
    EXPECT_EQ(copied.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
}

namespace {

// A calendar window whose save dialog answers with a fixed path.
class SavingCalendar : public CalendarWindow
{
public:
    explicit SavingCalendar(const QString &path)
        : CalendarWindow(nullptr, "Kalender", nullptr, nullptr, CalendarRequest{"1", "1996"}, DefaultPlace), Path(path)
    {
    }

protected:
    // Answers in place of the save dialog, which would wait for a user. The suggested name is
    // ignored.
    QString AskSaveFileName(const QString &) override { return Path; }

private:
    QString Path;
};

}

TEST(CalendarWindow, SaveWritesThePictureOfTheWindowAsABitmapFile)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("kalender.bmp");
    SavingCalendar window(path);
    window.resize(560, 380);
    window.show();
    window.grab(); // the first paint sets the scroll range and so hides the scroll bars
    ASSERT_TRUE(window.HandleCommand(Cmd::Save));
    const QImage saved(path, "BMP");
    ASSERT_FALSE(saved.isNull());
    const QImage shown = window.ClientPicture();
    EXPECT_EQ(saved.size(), shown.size());
    // The file may be read back in another pixel format than the window's picture has, so both are
    // converted before comparing.
    EXPECT_EQ(saved.convertToFormat(QImage::Format_RGB32), shown.convertToFormat(QImage::Format_RGB32));
}
