// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tests/ShellFixture.h"

#include "app/Commands.h"
#include "app/MainClient.h"
#include "app/MainFrame.h"
#include "app/ProgramOptions.h"
#include "app/StatusWindow.h"
#include "app/StringTable.h"
#include "app/Toolbar.h"

#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QToolTip>
#include <QSignalSpy>
#include <QTest>

namespace
{
// Exercises the toolbar of a real main frame together with its status line: placement, mouse
// handling, hints, tooltips and drawing. The fixture shows an 800 x 600 frame; the tests then send
// it commands or synthetic events and read back geometry, signals, texts or grabbed pixels. Option
// changes made through the frame arrive in the State of the base fixture, where the tests look
// them up. The last test needs no frame and builds toolbars directly from resource names.
class Speedbar : public ShellTest
{
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The base set-up has to run before this line, because the frame works on State. As a
        // base-class member State also outlives Frame, which is destroyed first.
        Frame = std::make_unique<MainFrame>(State, QStringLiteral("Ortolan"));
        Frame->resize(800, 600);
        Frame->show();
        Bar = Frame->Toolbar();
    }

    // Bar, client window and status line are placed relative to the central widget, so the
    // expected rectangles start from its size and not from the 800 x 600 of the frame.
    QRect Area() const { return Frame->centralWidget()->rect(); }
    int StatusHeight() const { return Frame->StatusLine()->StatusHeight(); }

    std::unique_ptr<MainFrame> Frame;
    Toolbar *Bar = nullptr;
};
} // namespace

TEST_F(Speedbar, LiesAlongItsEdgeWithTheExactSizesInEveryPosition)
{
    const int w = Area().width(), h = Area().height(), s = StatusHeight();
    // The bar is 32 pixels thick but begins at -1, so 31 pixels of it are visible and the client
    // starts at 31. On the left it covers the rows -1 to h - s, sharing one row with the top of
    // the status line at h - s. On the right it covers the columns w - 31 to w, the last one
    // outside.
    const struct
    {
        int Command;
        Toolbar::Position Position;
        QRect Bar, Client;
    } cases[] = {
        {Cmd::SpeedbarLeft, Toolbar::Left, QRect(-1, -1, 32, h - s + 2), QRect(31, 0, w - 31, h - s)},
        {Cmd::SpeedbarRight, Toolbar::Right, QRect(w - 31, -1, 32, h - s + 2), QRect(0, 0, w - 31, h - s)},
        {Cmd::SpeedbarTop, Toolbar::Top, QRect(-1, -1, w + 2, 32), QRect(0, 31, w, h - s - 31)},
    };
    // Top is the position before any command was sent.
    EXPECT_EQ(Bar->geometry(), cases[2].Bar);
    // The order left, right, top makes each command a real move, since the bar starts at the top.
    for (const auto &c : cases) {
        Frame->Command(c.Command);
        EXPECT_EQ(Bar->GetPosition(), c.Position);
        EXPECT_EQ(Bar->geometry(), c.Bar) << c.Command;
        EXPECT_EQ(Frame->Client()->geometry(), c.Client) << c.Command;
        EXPECT_EQ(Frame->StatusLine()->geometry(), QRect(-1, h - s, w + 2, s + 1));
        // The three check marks exclude one another: only the command just sent may be checked.
        for (int command : {Cmd::SpeedbarTop, Cmd::SpeedbarRight, Cmd::SpeedbarLeft})
            EXPECT_EQ(Frame->IsCommandChecked(command), command == c.Command);
        // The stored value is the distance of the command from SpeedbarTop, with 0 for the top, so
        // the numbering of the three command ids matters.
        EXPECT_EQ(SpeedbarValue(State.ProgramOptions), c.Command - Cmd::SpeedbarTop);
    }
    // The buttons are 24 x 24, the first at (2, 2) inside the border.
    EXPECT_EQ(Bar->ButtonRect(Cmd::HelpIndex), QRect(3, 3, 24, 24));
    EXPECT_EQ(Bar->ToolCount(), 23);
    // The position commands change the options record, not the file.
    EXPECT_TRUE(ReadSettings().isEmpty());
}

TEST_F(Speedbar, ThePositionItHasAlreadyChangesNothing)
{
    // Moves the bar away from the top first, so that the second, equal command is the one that
    // must do nothing.
    Frame->Command(Cmd::SpeedbarLeft);
    const QRect bar = Bar->geometry();
    State.ProgramOptions.SpeedbarLinks = 0; // would be set again by a real move
    Frame->Command(Cmd::SpeedbarLeft);
    EXPECT_EQ(Bar->geometry(), bar);
    EXPECT_EQ(State.ProgramOptions.SpeedbarLinks, 0);
}

TEST_F(Speedbar, AClickSendsOnlyWhenReleasedOnTheButton)
{
    QSignalSpy sent(Bar, &Toolbar::CommandChosen);
    const QPoint on = Bar->ButtonRect(Cmd::HelpIndex).center();
    // Near the right end of the bar, behind the last button.
    const QPoint off(Bar->width() - 3, 10);

    // The hint appears while the mouse button is down and goes with the release, whether or not a
    // command is sent.
    QTest::mousePress(Bar, Qt::LeftButton, {}, on);
    EXPECT_EQ(Frame->StatusLine()->Text(), LoadString(Cmd::HelpIndex));
    QTest::mouseMove(Bar, off);
    QTest::mouseRelease(Bar, Qt::LeftButton, {}, off);
    EXPECT_EQ(sent.count(), 0);
    EXPECT_EQ(Frame->StatusLine()->Text(), QString());

    QTest::mousePress(Bar, Qt::LeftButton, {}, on);
    // Leaving the button cancels nothing for good: coming back before the release makes it count
    // again.
    QTest::mouseMove(Bar, off);
    QTest::mouseMove(Bar, on);
    QTest::mouseRelease(Bar, Qt::LeftButton, {}, on);
    ASSERT_EQ(sent.count(), 1);
    EXPECT_EQ(sent[0][0].toInt(), Cmd::HelpIndex);

    // Pressing a gap or the empty end does nothing.
    QTest::mouseClick(Bar, Qt::LeftButton, {}, off);
    EXPECT_EQ(sent.count(), 1);
    EXPECT_EQ(Frame->StatusLine()->Text(), QString());
}

TEST_F(Speedbar, ADisabledButtonSendsNothingButShowsItsHint)
{
    QSignalSpy sent(Bar, &Toolbar::CommandChosen);
    // No child window is open, so Save starts disabled; the rest of the test depends on that.
    ASSERT_FALSE(Bar->IsButtonEnabled(Cmd::Save));
    const QPoint on = Bar->ButtonRect(Cmd::Save).center();
    QTest::mousePress(Bar, Qt::LeftButton, {}, on);
    EXPECT_EQ(Frame->StatusLine()->ShownText(), QStringLiteral("Daten in Datei sichern"));
    QTest::mouseRelease(Bar, Qt::LeftButton, {}, on);
    EXPECT_EQ(sent.count(), 0);
    // ShownText gives the idle text when no status text is set, whereas Text would be empty here.
    EXPECT_EQ(Frame->StatusLine()->ShownText(), Frame->StatusLine()->IdleText());
}

// Resting on a button shows its hint as a tooltip, enabled or not; the
// status line keeps its text, and a gap or the empty end shows none.
TEST_F(Speedbar, RestingOnAButtonShowsItsHintAsTooltip)
{
    // A null Hint means that the expected text comes from the string table.
    const struct {
        int Command;
        const char *Hint;
    } cases[] = {
        {Cmd::Save, "Daten in Datei sichern"},
        {Cmd::HelpIndex, nullptr},
    };
    for (const auto &c : cases) {
        const QPoint on = Bar->ButtonRect(c.Command).center();
        // The event carries the point twice, in the coordinates of the bar and of the screen.
        QHelpEvent help(QEvent::ToolTip, on, Bar->mapToGlobal(on));
        QApplication::sendEvent(Bar, &help);
        // The tooltip shows the table text without its surrounding blanks, hence the trimming.
        const QString expected = c.Hint != nullptr ? QString::fromUtf8(c.Hint) : LoadString(c.Command).trimmed();
        // Guards the expectation itself: with an empty table entry the comparison below would say
        // nothing.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_TRUE(QToolTip::isVisible()) << c.Command;
        EXPECT_EQ(QToolTip::text(), expected);
        EXPECT_EQ(Frame->StatusLine()->ShownText(), Frame->StatusLine()->IdleText());
    }
    const QPoint off(Bar->width() - 3, 10);
    QHelpEvent help(QEvent::ToolTip, off, Bar->mapToGlobal(off));
    QApplication::sendEvent(Bar, &help);
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000)); // it fades out
}

TEST_F(Speedbar, DisabledPicturesAreGrayedThroughTheCheckerboard)
{
    const QRect save = Bar->ButtonRect(Cmd::Save);
    // The picture is 20 x 20, two pixels inside the 24 x 24 button, which keeps the button's edges
    // out of the colour count.
    const QRect picture(save.topLeft() + QPoint(2, 2), QSize(20, 20));
    // Collects the distinct colours of the picture. Each call grabs the bar anew and so sees its
    // present state; setting the alpha bits makes the pixels comparable with qRgb, which is
    // opaque.
    const auto colours = [&] {
        const QImage image = Bar->grab().toImage().copy(picture);
        QSet<QRgb> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found.insert(image.pixel(x, y) | 0xFF000000u);
        return found;
    };
    // Must be taken before Save is enabled. The two colours left over are the gray face and the
    // darker gray of the picture.
    const QSet<QRgb> grayed = colours();
    EXPECT_EQ(grayed, (QSet<QRgb>{qRgb(192, 192, 192), qRgb(128, 128, 128)}));
    Frame->EnableCommand(Cmd::Save, true);
    const QSet<QRgb> plain = colours();
    EXPECT_TRUE(plain.contains(qRgb(0, 0, 128)));
    EXPECT_TRUE(plain.contains(qRgb(255, 255, 255)));
}

TEST_F(Speedbar, TheStatusLineCutsLongTextsAndFallsBackToTheIdleText)
{
    StatusWindow *status = Frame->StatusLine();
    // Of the 120 characters 90 are kept.
    status->SetStatusText(QString(120, QLatin1Char('x')));
    EXPECT_EQ(status->Text().size(), 90);
    status->SetStatusText(QString());
    EXPECT_EQ(status->ShownText(), status->IdleText());
    // The height follows the default font in bold plus 8 pixels, so it differs between systems.
    EXPECT_EQ(status->StatusHeight(), QFontMetrics([] {
                                          QFont font;
                                          font.setWeight(QFont::Bold);
                                          return font;
                                      }()).height() + 8);
}

TEST_F(Speedbar, AHeldButtonLooksSunkenAndARaisedOneHasLightAndShadowEdges)
{
    const QRect button = Bar->ButtonRect(Cmd::HelpIndex);
    // Column 0 of the button is the black outline, so the light edge is in column 1. Ten rows down
    // is well clear of the corners.
    const QPoint leftEdge(button.left() + 1, button.top() + 10);
    // Column 23 is the last of the button's 24.
    const QPoint rightEdge(button.left() + 23, button.top() + 10);
    // Grabs at the moment of the call, so the same point can be compared before, during and after
    // the press.
    const auto pixel = [&](QPoint at) { return Bar->grab().toImage().pixel(at) | 0xFF000000u; };
    EXPECT_EQ(pixel(leftEdge), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(rightEdge), qRgb(128, 128, 128));
    EXPECT_EQ(pixel(button.topLeft()), qRgb(0, 0, 0));

    QTest::mousePress(Bar, Qt::LeftButton, {}, button.center());
    // While held, the light left edge turns into the shadow and the shadow on the right takes the
    // colour of the face.
    EXPECT_EQ(pixel(leftEdge), qRgb(128, 128, 128));
    EXPECT_EQ(pixel(rightEdge), qRgb(192, 192, 192));
    QTest::mouseRelease(Bar, Qt::LeftButton, {}, button.center());
    EXPECT_EQ(pixel(leftEdge), qRgb(255, 255, 255));
}

// A white line along the top of the client area, W + 1 pixels long (W: the
// width the speedbar computed for itself, 13 for the row, 32 for a column).
TEST_F(Speedbar, ALightLineRunsAlongTheTopOfItsOwnWidth)
{
    // Counts x from the client area, which starts one pixel inside the border.
    const auto pixel = [&](int x) { return Bar->grab().toImage().pixel(1 + x, 1) | 0xFF000000u; };
    EXPECT_EQ(pixel(0), qRgb(255, 255, 255));
    // With W = 13 the line takes the offsets 0 to 13, and 14 already shows the face.
    EXPECT_EQ(pixel(13), qRgb(255, 255, 255));
    EXPECT_EQ(pixel(14), qRgb(192, 192, 192));
    Frame->Command(Cmd::SpeedbarLeft);
    // As a column the bar is 32 wide, which leaves the offsets 0 to 29 inside the border. The line
    // would reach offset 32, so even the last visible pixel is white.
    EXPECT_EQ(pixel(29), qRgb(255, 255, 255));
}

TEST_F(Speedbar, TheStatusLineHasASunkenFrame)
{
    StatusWindow *status = Frame->StatusLine();
    const QImage image = status->grab().toImage();
    // Half way down, the vertical edges are met away from the corners.
    const int middle = image.height() / 2;
    // Border, then inside the client area (one pixel in) the frame inset by
    // 4 / 2 / 4 / 3 pixels from the client edges.
    EXPECT_EQ(image.pixel(0, middle) | 0xFF000000u, qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(1 + 4, middle) | 0xFF000000u, qRgb(128, 128, 128));
    EXPECT_EQ(image.pixel(image.width() / 2, 1 + 2) | 0xFF000000u, qRgb(128, 128, 128));
    EXPECT_EQ(image.pixel(image.width() - 1 - 4, middle) | 0xFF000000u, qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(image.width() / 2, image.height() - 1 - 3) | 0xFF000000u, qRgb(255, 255, 255));
    // Between border and frame the plain background shows.
    EXPECT_EQ(image.pixel(2, middle) | 0xFF000000u, qRgb(192, 192, 192));
}

TEST(SpeedbarData, ADamagedOrMissingResourceLeavesAnEmptySpeedbarWithStatusMinus4)
{
    QWidget parent;
    // Each of these four names has to end in status -4 with no tools, and asking such a bar for a
    // button gives an empty rectangle.
    for (const char *name : {"Fehlt", "Kurz", "OhneBild", "Leer"}) {
        Toolbar bar(&parent, nullptr, QString::fromLatin1(name), Toolbar::Top);
        EXPECT_EQ(bar.Status(), -4) << name;
        EXPECT_EQ(bar.ToolCount(), 0) << name;
        EXPECT_TRUE(bar.ButtonRect(Cmd::HelpIndex).isEmpty()) << name;
    }
    // In contrast to the four above, this one reports success and shrinks to 13 x 13.
    Toolbar empty(&parent, nullptr, QStringLiteral("Nichts"), Toolbar::Left);
    EXPECT_EQ(empty.Status(), 0);
    EXPECT_EQ(empty.size(), QSize(13, 13));
    Toolbar program(&parent, nullptr, QStringLiteral("Toolbar_1"), Toolbar::Left);
    EXPECT_EQ(program.Status(), 0);
    // The same thickness as in the main frame, reached here without one.
    EXPECT_EQ(program.width(), 32);
}
