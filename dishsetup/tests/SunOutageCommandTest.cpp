// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/Commands.h"
#include "app/HelpContextTable.h"
#include "app/MainClient.h"
#include "app/MainFrame.h"
#include "app/ProgramState.h"
#include "app/StatusWindow.h"
#include "app/TextPane.h"
#include "testsupport/ListDirectory.h"
#include "satellites/SatelliteSelection.h"
#include "dishsetup/DishPointingFields.h"
#include "dishsetup/SunOutageCommands.h"
#include "dishsetup/SunOutageDialog.h"
#include "dishsetup/SunOutageFields.h"
#include "dishsetup/SunOutageWindow.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/OpenChildren.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// What the next sun-outage dialog showed, and the status line while it was open.
struct Seen
{
    // Stays false when the timer fires and no sun-outage dialog is the active modal widget, so
    // Year and Status mean something only after it has turned true.
    bool Shown = false;
    QString Year;
    QString Status;
};

// Answers the next sun-outage dialog of the frame: chooses list row `row`
// (none for -1), sets the year and presses `button`.
void AnswerNextDialog(MainFrame &frame, Seen &seen, int button, int row = -1, const QString &year = QString())
{
    // Must be called before the command that opens the dialog. The command blocks in the dialog's
    // event loop, and the zero timer fires inside that loop. `frame` and `seen` are held by
    // reference and have to live until then; button, row and year are copied because this function
    // has returned by that time.
    QTimer::singleShot(0, &frame, [&frame, &seen, button, row, year] {
        auto *dialog = qobject_cast<SunOutageDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.Shown = true;
        // Read before anything is edited, so that Year holds what the dialog offered by itself.
        seen.Year = dialog->Edit(SunOutageDialog::IdYear)->text();
        seen.Status = frame.StatusLine()->Text();
        // With -1 the selection made by the dialog stays, which lets a test see whether the values
        // of the previous dialog are kept.
        if (row >= 0)
            dialog->ListBox(SunOutageDialog::IdSatellite)->setCurrentRow(row);
        if (!year.isEmpty())
            dialog->Edit(SunOutageDialog::IdYear)->setText(year);
        // Ends the dialog when the command is accepted, and with that lets the blocked
        // frame.Command() return to the test.
        dialog->HandleCommand(button);
    });
}

// Runs the command through a real main frame, with a two-line satellite file in a folder of its
// own and Wien as the current place.
class SunOutageCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The file name below is relative, so the folder has to be the current directory before
        // the file is written.
        ASSERT_TRUE(folder.Entered());
        ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Astra 1KR/1L/1M/1N\t-19.2\r\nHotbird 13B/13C/13E\t-13.0\r\n"));
        State.CurrentStandort.Ort = QStringLiteral("Wien");
        // East is negative here: -16.37 is 16.37° east, and Astra at 19.2° east stands in the file
        // as -19.2.
        State.CurrentStandort.Laenge = -16.37;
        State.CurrentStandort.Breite = 48.2;
        State.CurrentStandort.Zeitzone = 1.0;
        // The handlers work on the fixture's own Fields, which outlive a single command. That is
        // how a second dialog can begin with the values of the first.
        RegisterSunOutageCommands(frame.Handlers(), frame, Fields, PointingFields, Selection);
        frame.resize(1000, 750);
        frame.show();
    }

    QList<SunOutageWindow *> Windows() const { return OpenChildren<SunOutageWindow>(*frame.Client()); }

    // The order of the members matters: they are built from top to bottom and destroyed in
    // reverse. The frame comes last because it takes State in its initializer, and so it also goes
    // before the state, the fields and the folder.
    ListDirectory folder;
    MessageRecorder boxes;
    ProgramState State;
    SunOutageFields Fields;
    DishPointingFields PointingFields;
    SatelliteSelection Selection;
    MainFrame frame{State, QStringLiteral("Ortolan")};
};

}

TEST_F(SunOutageCommandTest, TheItemFollowsTheSatelliteItemsAfterASeparatorWithItsHint)
{
    QMenu *satellites = frame.Popup(4);
    ASSERT_NE(satellites, nullptr);
    EXPECT_EQ(satellites->title(), "&Satelliten");
    QList<int> ids;
    // Separators become 0, so one list comparison checks both the order of the commands and the
    // grouping.
    for (QAction *action : satellites->actions())
        ids << (action->isSeparator() ? 0 : action->data().toInt());
    EXPECT_EQ(ids, QList<int>({Cmd::SatelliteList, 0, Cmd::SatelliteSky, 0, Cmd::SatelliteMap, 0, Cmd::SunOutage, 0,
                               Cmd::DishPointing, 0, Cmd::SatelliteUpdate, 0, Cmd::SatellitePasses, 0, Cmd::MotorMount,
                               Cmd::Multifeed}));
    // Separators count as actions too: three commands with a separator after each fill 0 to 5,
    // which puts the sun-outage item at 6.
    QAction *item = satellites->actions().at(6);
    EXPECT_EQ(item->text(), QStringLiteral("&Sonnenstörungen..."));
    EXPECT_TRUE(item->isEnabled());
    EXPECT_TRUE(frame.Handlers().Has(Cmd::SunOutage));
    EXPECT_TRUE(frame.IsCommandEnabled(Cmd::SunOutage));

    // The signal is raised by hand, so the hint is checked without opening the menu or moving a
    // mouse.
    emit satellites->hovered(item);
    EXPECT_EQ(frame.StatusLine()->Text(),
              QStringLiteral("Tage und Zeiten berechnen, an denen die Sonne hinter einem Satelliten steht"));
}

TEST_F(SunOutageCommandTest, TheDialogOpensAWindowForTheCurrentLocationOnOkAndNothingOnCancel)
{
    Seen cancelled;
    AnswerNextDialog(frame, cancelled, TemplateDialog::IdCancel);
    frame.Command(Cmd::SunOutage);
    ASSERT_TRUE(cancelled.Shown);
    // Nothing has set a year in Fields yet, so the dialog offers the current one.
    EXPECT_EQ(cancelled.Year, QString::number(QDate::currentDate().year()));
    EXPECT_EQ(cancelled.Status, QStringLiteral("Sonnenstörungen werden für Wien berechnet"));
    // The place was named while the dialog was open; once it is closed the line is empty again.
    EXPECT_EQ(frame.StatusLine()->Text(), QString());
    EXPECT_TRUE(Windows().isEmpty());

    Seen chosen;
    // Row 0 is Astra, the first line of the file. The fixed year makes the expected title and
    // times independent of the day of the run.
    AnswerNextDialog(frame, chosen, TemplateDialog::IdOk, 0, QStringLiteral("2024"));
    frame.Command(Cmd::SunOutage);
    ASSERT_EQ(Windows().size(), 1);
    const SunOutageWindow &window = *Windows()[0];
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Sonnenstörungen für Astra 1KR/1L/1M/1N in Wien 2024"));
    EXPECT_EQ(window.Pane()->Lines().value(4), QStringLiteral("  01.03.2024    11:47     11:54     12:01     0.18°"));
    EXPECT_FALSE(frame.Client()->subWindowList()[0]->windowIcon().isNull());

    // The next dialog starts from the values of this one.
    Seen again;
    // Neither a row nor a year is given, so the equal title further down can come only from values
    // kept since the previous OK.
    AnswerNextDialog(frame, again, TemplateDialog::IdOk);
    frame.Command(Cmd::SunOutage);
    EXPECT_EQ(again.Year, "2024");
    ASSERT_EQ(Windows().size(), 2);
    EXPECT_EQ(Windows()[1]->windowTitle(), Windows()[0]->windowTitle());
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(SunOutageCommandTest, WithoutTheFileTheMessageComesAndNoWindowOpens)
{
    ASSERT_TRUE(QFile::remove("SATELLIT.DAT"));
    // No answer is queued here. The command has to come back by itself after the message; a dialog
    // that stayed open would block the test.
    frame.Command(Cmd::SunOutage);
    EXPECT_EQ(boxes.Texts(), QStringList({"Fehler beim Lesen der Satellitendaten\nSATELLIT.DAT"}));
    EXPECT_TRUE(Windows().isEmpty());
}

TEST(SunOutageHelp, TheCommandTheDialogAndTheWindowHaveTheirTopics)
{
    const QString help = QStringLiteral(ORTOLAN_HELP_DIR "/");
    const HelpContextTable table = HelpContextTable::Load(help + QStringLiteral("kontexte.txt"));
    const struct {
        int context;
        const char *target;
    } cases[] = {
        {Cmd::SunOutage, "befehle.html#sonnenstoerungen"},
        {SunOutageDialog::HelpContextNumber, "sonnenstoerungen.html#sonnenstoerungen-dialog"},
        {SunOutageWindow::HelpContextNumber, "sonnenstoerungen.html#sonnenstoerungen-fenster"},
    };
    for (const auto &c : cases) {
        const QString target = table.Target(c.context);
        EXPECT_EQ(target, QString::fromLatin1(c.target)) << c.context;
        // A target is a page and an anchor joined by '#': "befehle.html#sonnenstoerungen" gives
        // the page befehle.html, which must then contain id="sonnenstoerungen".
        QFile page(help + target.section('#', 0, 0));
        ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << c.context;
        const QString anchor = QStringLiteral("id=\"%1\"").arg(target.section('#', 1));
        EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(anchor)) << c.context;
    }
}
