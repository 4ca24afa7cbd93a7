// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/Commands.h"
#include "app/MainClient.h"
#include "app/MainFrame.h"
#include "app/StatusWindow.h"
#include "app/Toolbar.h"
#include "app/TextPane.h"
#include "calendar/CalendarCommands.h"
#include "calendar/CalendarDialog.h"
#include "calendar/CalendarWindow.h"
#include "calendar/RiseListDialog.h"
#include "calendar/RiseListWindow.h"
#include "app/ProgramState.h"
#include "testsupport/MenuChoice.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/StatusWhileModal.h"
#include "platform/Printer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// What the next modal dialog showed, and the status line while it was open.
struct Seen
{
    // The edits' texts by control number, which each edit carries as its object name.
    QMap<int, QString> Texts;
    // Stays false for a dialog without a civil button, such as the calendar's.
    bool Civil = false;
    QString Status;
};

// Answers the next modal dialog of the frame: notes its fields, lets `fill`
// change them and presses `button`.
void AnswerNextDialog(MainFrame &frame, Seen &seen, int button,
                      std::function<void(TemplateDialog &)> fill = {})
{
    // Has to be called before the command, which blocks until its dialog is closed: the timer
    // fires inside the dialog's own event loop. By then this function has returned, so `button`
    // and `fill` are copied, while `seen` is a reference and must live on in the test.
    QTimer::singleShot(0, &frame, [&frame, &seen, button, fill] {
        // If no dialog has opened, `seen` stays empty and the test's expectations fail instead of
        // the helper crashing.
        auto *dialog = qobject_cast<TemplateDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // The fields are noted before `fill` changes them, so the tests see the defaults the
        // dialog came up with.
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
            seen.Texts.insert(edit->objectName().toInt(), edit->text());
        if (QAbstractButton *civil = dialog->Button(RiseListDialog::IdCivil))
            seen.Civil = civil->isChecked();
        seen.Status = frame.StatusLine()->Text();
        if (fill)
            fill(*dialog);
        // Comes last because the button ends the dialog.
        dialog->HandleCommand(button);
    });
}

// Gives each test a fresh frame with the calendar commands registered. A test prepares the
// dialog's answer, sends the command and then looks at the child windows and the status line.
class CalendarCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        RegisterCalendarCommands(Frame.Handlers(), Frame);
        Frame.show();
    }

    // Each opened list or calendar adds one subwindow, so the size of this list shows whether a
    // command opened something.
    QList<QMdiSubWindow *> Children() const { return Frame.Client()->subWindowList(); }

    // The order matters: State has to exist before Frame, which is constructed with it, and Boxes
    // comes first so that it is in place while the frame is built and used.
    MessageRecorder Boxes;
    ProgramState State;
    MainFrame Frame{State, QStringLiteral("Ortolan")};
};

const QDate Today = QDate::currentDate();

}

TEST_F(CalendarCommandTest, RiseListOpensTheDialogOnTodayAndTheListOnOk)
{
    // Has to be set before the command, which takes its zone default from the current location:
    // 2.0 appears as "2" in the edit and as "2.0" in the list.
    State.CurrentStandort.Zeitzone = 2.0;
    Seen seen;
    AnswerNextDialog(Frame, seen, TemplateDialog::IdOk,
                     [](TemplateDialog &d) { d.Edit(RiseListDialog::IdCount)->setText("3"); });
    Frame.Command(Cmd::RiseList);

    EXPECT_EQ(seen.Texts.value(RiseListDialog::IdYear), QString::number(Today.year()));
    EXPECT_EQ(seen.Texts.value(RiseListDialog::IdMonth), QString::number(Today.month()));
    EXPECT_EQ(seen.Texts.value(RiseListDialog::IdDay), QString::number(Today.day()));
    EXPECT_EQ(seen.Texts.value(RiseListDialog::IdCount), "10");
    EXPECT_EQ(seen.Texts.value(RiseListDialog::IdZone), "2");
    EXPECT_TRUE(seen.Civil);
    EXPECT_EQ(seen.Status, QStringLiteral("Liste wird für Standartvorgabe berechnet"));
    // The dialog's text is taken back once the dialog is gone, even though the list stays open.
    EXPECT_EQ(Frame.StatusLine()->Text(), QString());

    ASSERT_EQ(Children().size(), 1);
    auto *list = qobject_cast<RiseListWindow *>(Children()[0]->widget());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Children()[0]->windowTitle(), QStringLiteral("Liste mit Auf-/Untergangszeiten"));
    ASSERT_EQ(list->Pane()->Lines().size(), 3 + 6);
    // Two blanks of indentation come before the ten characters of the date.
    EXPECT_EQ(list->Pane()->Lines()[0].mid(2, 10), Today.toString("dd.MM.yyyy"));
    EXPECT_EQ(list->Pane()->Lines()[4], "  Zeitzone = UTC plus 2.0 Stunden");
    EXPECT_TRUE(Boxes.Texts().filter("Wert").isEmpty());
}

TEST_F(CalendarCommandTest, RiseListStartsCivilEveryTimeAndCancelOpensNothing)
{
    // Rounds to the nearest whole hour, so the second dialog has to show -3.
    State.CurrentStandort.Zeitzone = -3.4;
    Seen first;
    AnswerNextDialog(Frame, first, TemplateDialog::IdOk, [](TemplateDialog &d) {
        d.Edit(RiseListDialog::IdCount)->setText("1");
        // Only this run is astronomical; the second dialog must come up with civil twilight again.
        d.Button(RiseListDialog::IdAstronomical)->setChecked(true);
    });
    Frame.Command(Cmd::RiseList);
    ASSERT_EQ(Children().size(), 1);
    auto *list = qobject_cast<RiseListWindow *>(Children()[0]->widget());
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->Pane()->Lines().contains(QStringLiteral("  Angaben für astronomische Dämmerung")));

    Seen second;
    AnswerNextDialog(Frame, second, TemplateDialog::IdCancel);
    Frame.Command(Cmd::RiseList);
    EXPECT_TRUE(second.Civil);
    EXPECT_EQ(second.Texts.value(RiseListDialog::IdZone), "-3");
    EXPECT_EQ(second.Texts.value(RiseListDialog::IdCount), "10");
    EXPECT_FALSE(second.Status.isEmpty());
    // The one child is the list of the first run; cancelling added none.
    EXPECT_EQ(Children().size(), 1);
    EXPECT_EQ(Frame.StatusLine()->Text(), QString());
}

TEST_F(CalendarCommandTest, CalendarOpensTheDialogOnThisMonthAndTheChosenMonthOnOk)
{
    Seen seen;
    AnswerNextDialog(Frame, seen, TemplateDialog::IdOk, [](TemplateDialog &d) {
        d.Edit(CalendarDialog::IdMonth)->setText("1");
        d.Edit(CalendarDialog::IdYear)->setText("1996");
    });
    Frame.Command(Cmd::Calendar);
    EXPECT_EQ(seen.Texts.value(CalendarDialog::IdMonth), QString::number(Today.month()));
    EXPECT_EQ(seen.Texts.value(CalendarDialog::IdYear), QString::number(Today.year()));
    ASSERT_EQ(Children().size(), 1);
    auto *calendar = qobject_cast<CalendarWindow *>(Children()[0]->widget());
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->Month(), 1);
    EXPECT_EQ(calendar->Year(), 1996);
    EXPECT_EQ(Children()[0]->windowTitle(), QStringLiteral("Kalender für Jänner 1996"));

    Seen cancelled;
    AnswerNextDialog(Frame, cancelled, TemplateDialog::IdCancel);
    Frame.Command(Cmd::Calendar);
    // The month chosen in the first run is not remembered: the dialog starts from the current
    // month again.
    EXPECT_EQ(cancelled.Texts.value(CalendarDialog::IdMonth), QString::number(Today.month()));
    EXPECT_EQ(Children().size(), 1);
}

TEST_F(CalendarCommandTest, ListAndCalendarPrintOnTheFramesPrinter)
{
    MessageRecorder printing;
    QTemporaryDir folder;
    Frame.PrinterObject()->SetOutputFile(folder.filePath("liste.pdf"));
    Frame.PrinterObject()->SetPrompting(false);
    Seen list;
    AnswerNextDialog(Frame, list, TemplateDialog::IdOk);
    Frame.Command(Cmd::RiseList);
    ASSERT_EQ(Children().size(), 1);
    // Print is sent to the frame, so the list is made the active window and given the focus first
    // to be the one that answers.
    Frame.Client()->setActiveSubWindow(Children()[0]);
    Children()[0]->widget()->setFocus();
    Frame.Command(Cmd::Print);
    // QFileInfo reports a size of 0 for a file that does not exist, so this covers both a missing
    // and an empty file.
    EXPECT_TRUE(QFileInfo(folder.filePath("liste.pdf")).size() > 0);

    // A second path keeps the calendar's output apart from the list's, so each check sees its own
    // print.
    Frame.PrinterObject()->SetOutputFile(folder.filePath("kalender.pdf"));
    Seen calendar;
    AnswerNextDialog(Frame, calendar, TemplateDialog::IdOk);
    Frame.Command(Cmd::Calendar);
    ASSERT_EQ(Children().size(), 2);
    // The calendar just opened is the active subwindow, which spares the test from relying on the
    // order of the child list.
    auto *window = qobject_cast<CalendarWindow *>(Frame.Client()->activeSubWindow()->widget());
    ASSERT_NE(window, nullptr);
    window->setFocus();
    Frame.Command(Cmd::Print);
    EXPECT_TRUE(QFileInfo(folder.filePath("kalender.pdf")).size() > 0);
    EXPECT_TRUE(printing.Seen().isEmpty()) << printing.Texts().join(" | ").toStdString();
}

// However the command is given, the dialog's text stays in the status line
// while the dialog is open and goes when the dialog is gone.
TEST_F(CalendarCommandTest, TheDialogKeepsItsStatusTextHoweverTheCommandIsGiven)
{
    constexpr int skyMenu = 3;
    Frame.resize(900, 700); // room for every title of the menu bar
    // The same command by mouse, mnemonic, arrow keys, function key and toolbar. An ASSERT inside
    // one of these functions leaves only that function, so the loop goes on to its own checks and
    // to the remaining ways.
    const std::function<void()> ways[] = {
        [this] { ASSERT_TRUE(ChooseFromMenu(Frame, skyMenu, Cmd::RiseList, MenuWay::Mouse)); },
        [this] { ASSERT_TRUE(ChooseFromMenu(Frame, skyMenu, Cmd::RiseList, MenuWay::Mnemonic)); },
        [this] { ASSERT_TRUE(ChooseFromMenu(Frame, skyMenu, Cmd::RiseList, MenuWay::Arrows)); },
        [this] { QTest::keyClick(&Frame, Qt::Key_F4); },
        [this] {
            QTest::mouseClick(Frame.Toolbar(), Qt::LeftButton, {}, Frame.Toolbar()->ButtonRect(Cmd::RiseList).center());
        },
    };
    const QString text = QStringLiteral("Liste wird für Standartvorgabe berechnet");
    for (int way = 0; way < int(std::size(ways)); ++way) {
        // Keys reach the frame only while it is active, and the dialog of the round before had
        // taken the activation, so it is fetched again in each round.
        Frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Frame)) << way;
        // Has to be watching before the command is given, as the command does not return while its
        // dialog is open.
        StatusWhileModal dialog(*Frame.StatusLine());
        ways[way]();
        EXPECT_TRUE(dialog.WaitForDialog()) << way;
        EXPECT_EQ(dialog.Seen(), QStringList({text, text})) << way;
        // Lets events still waiting run first, so a text put back late would be noticed.
        QTest::qWait(50);
        EXPECT_EQ(Frame.StatusLine()->Text(), QString()) << way;
        // No round ends with OK, so no list may be left behind.
        EXPECT_TRUE(Children().isEmpty()) << way;
    }
}
