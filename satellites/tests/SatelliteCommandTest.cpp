// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/Commands.h"
#include "app/CoordinateTexts.h"
#include "app/MainClient.h"
#include "app/MainFrame.h"
#include "app/ProgramState.h"
#include "app/StatusWindow.h"
#include "app/TextPane.h"
#include "testsupport/ListDirectory.h"
#include "satellites/SatelliteCommands.h"
#include "satellites/SatelliteDialog.h"
#include "satellites/SatelliteInputMap.h"
#include "satellites/SatelliteListWindow.h"
#include "satellites/SatelliteSelection.h"
#include "satellites/SatelliteSkyWindow.h"
#include "sky/ChartLayers.h"
#include "sky/SkyDialogFields.h"
#include "testsupport/MenuChoice.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/OpenChildren.h"
#include "testsupport/StatusWhileModal.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace {

// What the next modal dialog showed, and the status line while it was open.
struct Seen
{
    // Keyed by control id: each edit field carries its id as a number in its objectName, so the
    // tests look fields up with constants such as SatelliteDialog::IdZone.
    QMap<int, QString> Texts;
    QStringList Satellites;
    QString Status;
    // Stays false when no satellite dialog was the active modal widget at the moment the timer
    // fired; the tests use it to prove both that a dialog came up and that none did.
    bool Shown = false;
};

// Answers the next satellite dialog of the frame: notes what it shows,
// chooses list row `row` (none for -1) and presses `button`.
void AnswerNextDialog(MainFrame &frame, Seen &seen, int button, int row = -1)
{
    // Has to be called before the command that opens the dialog. That command blocks in the
    // dialog's own event loop, and the zero timer fires from inside that loop. `seen` is captured
    // by reference, so it must live until the timer has run.
    QTimer::singleShot(0, &frame, [&frame, &seen, button, row] {
        // The cast gives null for no modal widget or one of another type; then nothing is pressed
        // and `seen` stays as it was.
        auto *dialog = qobject_cast<SatelliteDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.Shown = true;
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
            seen.Texts.insert(edit->objectName().toInt(), edit->text());
        QListWidget *list = dialog->ListBox(SatelliteDialog::IdSatellite);
        for (int i = 0; i < list->count(); ++i)
            seen.Satellites << list->item(i)->text();
        // Read before the button is pressed, because the status text goes away again with the
        // dialog.
        seen.Status = frame.StatusLine()->Text();
        // With -1 the list is left as the dialog opened it, which lets a test press OK without a
        // choice of its own.
        if (row >= 0)
            list->setCurrentRow(row);
        // Ends the dialog, so that the command waiting in it returns to the test.
        dialog->HandleCommand(button);
    });
}

// Gives each test a folder with a two-line satellite file, a current location of Vienna and a
// shown main frame with the satellite commands registered. The tests then send commands to the
// frame and look at the child windows that result.
class SatelliteCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The file name below is relative, so the folder must be the current directory before
        // anything is written.
        ASSERT_TRUE(folder.Entered());
        ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Astra 1KR/1L/1M/1N\t-19.2\r\nHotbird 13B/13C/13E\t-13.0\r\n"));
        State.CurrentStandort.Ort = QStringLiteral("Wien");
        // Longitudes count west as positive: -16.37 is 16.37° east, just as -19.2 in the file is
        // listed as 19.2° Ost.
        State.CurrentStandort.Laenge = -16.37;
        State.CurrentStandort.Breite = 48.21;
        State.CurrentStandort.Zeitzone = 2.0;
        // Set so that the tests can see this value arrive in the chart of a newly opened sky
        // window.
        Layers.Planets = true;
        // Fields, Selection and Layers belong to the fixture and are handed to the handlers here;
        // a satellite chosen in one command is thereby still the choice in the next.
        RegisterSatelliteCommands(frame.Handlers(), frame, Fields, Selection, Layers);
        frame.resize(1000, 750);
        frame.show();
    }

    QList<QMdiSubWindow *> Children() const { return frame.Client()->subWindowList(); }
    template <typename W> QList<W *> Windows() const { return OpenChildren<W>(*frame.Client()); }

    // The order of these members matters: they are destroyed from last to first, so the frame goes
    // before the state, selection and layers it works with, and the folder goes last.
    ListDirectory folder;
    MessageRecorder boxes;
    ProgramState State;
    SkyDialogFields Fields;
    ChartLayers Layers;
    SatelliteSelection Selection;
    MainFrame frame{State, QStringLiteral("Ortolan")};
};

}

TEST_F(SatelliteCommandTest, ListOpensANewWindowEachTime)
{
    frame.Command(Cmd::SatelliteList);
    frame.Command(Cmd::SatelliteList);
    ASSERT_EQ(Windows<SatelliteListWindow>().size(), 2);
    const SatelliteListWindow &list = *Windows<SatelliteListWindow>()[0];
    EXPECT_EQ(list.windowTitle(), "Liste mit Satellitenpositionen");
    // The name has 18 characters; with two leading blanks that makes 20, padded to 24, and the
    // longitude column adds three more blanks, hence seven before "19.2°". value(0) gives an empty
    // string for a missing line, so an empty pane fails the check instead of indexing out of
    // range.
    EXPECT_TRUE(list.Pane()->Lines().value(0).startsWith("  Astra 1KR/1L/1M/1N       19.2° Ost  | "))
        << list.Pane()->Lines().value(0).toStdString();
    EXPECT_FALSE(Children()[0]->windowIcon().isNull());
    EXPECT_TRUE(boxes.Texts().isEmpty());
}

TEST_F(SatelliteCommandTest, SkyAsksForSatelliteAndMomentAndOpensItForTheCurrentLocation)
{
    Seen cancelled;
    // Armed anew before each command, since one call answers one dialog.
    AnswerNextDialog(frame, cancelled, TemplateDialog::IdCancel);
    frame.Command(Cmd::SatelliteSky);
    ASSERT_TRUE(cancelled.Shown);
    EXPECT_EQ(cancelled.Satellites, QStringList({"Astra 1KR/1L/1M/1N\t-19.2", "Hotbird 13B/13C/13E\t-13.0"}));
    // The dialog starts with the time zone of the current location, 2.0, written as a whole
    // number.
    EXPECT_EQ(cancelled.Texts.value(SatelliteDialog::IdZone), "2");
    EXPECT_EQ(cancelled.Texts.value(SatelliteDialog::IdYear), QString::number(QDate::currentDate().year()));
    // The time comes from the clock, so just its length is checked: five characters, as in
    // "18:30".
    EXPECT_EQ(cancelled.Texts.value(SatelliteDialog::IdTime).size(), 5);
    EXPECT_EQ(cancelled.Status, QStringLiteral("Himmel über Wien wird angezeigt"));
    EXPECT_EQ(frame.StatusLine()->Text(), QString());
    EXPECT_TRUE(Children().isEmpty()) << "cancel opens nothing";

    Seen chosen;
    // Row 1 is the Hotbird line, the second of the file; its -13.0 must reach the chart below.
    AnswerNextDialog(frame, chosen, TemplateDialog::IdOk, 1);
    frame.Command(Cmd::SatelliteSky);
    ASSERT_EQ(Windows<SatelliteSkyWindow>().size(), 1);
    const SatelliteSkyWindow &sky = *Windows<SatelliteSkyWindow>()[0];
    EXPECT_EQ(sky.windowTitle(), "Hotbird 13B/13C/13E für Wien");
    EXPECT_EQ(sky.Chart().PlaceName(), "Wien");
    EXPECT_EQ(sky.Chart().Longitude(), -16.37);
    EXPECT_EQ(sky.Chart().Latitude(), 48.21);
    EXPECT_EQ(sky.Chart().Zone(), 2.0);
    EXPECT_EQ(sky.Chart().SatelliteLongitude(), -13.0);
    EXPECT_TRUE(sky.Chart().Layers().Planets) << "the layers of the run";
    EXPECT_FALSE(Children()[0]->windowIcon().isNull());

    // OK without a choice: the satellite chosen last.
    Seen again;
    // No row is passed, so the Hotbird choice has to come from Selection, which outlived the
    // previous dialog.
    AnswerNextDialog(frame, again, TemplateDialog::IdOk);
    frame.Command(Cmd::SatelliteSky);
    ASSERT_EQ(Windows<SatelliteSkyWindow>().size(), 2);
    EXPECT_EQ(Windows<SatelliteSkyWindow>()[1]->Chart().SatelliteName(), "Hotbird 13B/13C/13E");
}

TEST_F(SatelliteCommandTest, SkyWithoutTheFileShowsTheMessageAndOpensNothing)
{
    // No answer is armed for a dialog here: the message has to come instead of the dialog, not
    // after it.
    ASSERT_TRUE(QFile::remove("SATELLIT.DAT"));
    frame.Command(Cmd::SatelliteSky);
    EXPECT_EQ(boxes.Texts(), QStringList({"Fehler beim Lesen der Satellitendaten\nSATELLIT.DAT"}));
    EXPECT_TRUE(Children().isEmpty());
}

TEST_F(SatelliteCommandTest, MapOpensOnceAndADragOpensTheSatelliteOfThePickedPlace)
{
    frame.Command(Cmd::SatelliteMap);
    frame.Command(Cmd::SatelliteMap);
    // The second command finds the map already open, unlike the list, which opens another window
    // each time.
    ASSERT_EQ(Windows<SatelliteInputMap>().size(), 1);
    SatelliteInputMap *map = Windows<SatelliteInputMap>()[0];
    EXPECT_EQ(map->windowTitle(), QStringLiteral("Karte für Satellitenberechnung"));
    EXPECT_EQ(map->objectName(), "OXSATINPUTMAPWIN");
    EXPECT_EQ(map->HelpContext, 2540);
    EXPECT_FALSE(map->windowIcon().isNull());
    EXPECT_EQ(frame.Client()->activeSubWindow()->widget(), map);

    // A release without a press on this map asks for nothing.
    Seen none;
    AnswerNextDialog(frame, none, TemplateDialog::IdCancel);
    QTest::mouseRelease(map, Qt::LeftButton, {}, QPoint(50, 50));
    // Lets the armed timer run out while no dialog is open. Left pending, it would fire in the
    // dialog of the drag below and cancel it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(none.Shown);

    const QPoint at(map->width() * 3 / 4, map->height() / 4);
    Seen seen;
    AnswerNextDialog(frame, seen, TemplateDialog::IdOk, 0);
    QTest::mousePress(map, Qt::LeftButton, {}, at);
    QTest::mouseMove(map, at + QPoint(2, 1));
    // Read between the move and the release: the release opens the modal dialog and comes back
    // after it has been answered, by which time the drag is over.
    const double longitude = map->PickedLongitude();
    const double latitude = map->PickedLatitude();
    const double zone = map->SuggestedZeitzone();
    QTest::mouseRelease(map, Qt::LeftButton, {}, at + QPoint(2, 1));
    ASSERT_TRUE(seen.Shown);
    // The field takes whole hours, so the suggested zone is rounded before the comparison; a
    // suggestion of 1.6 would have to appear as "2".
    EXPECT_EQ(seen.Texts.value(SatelliteDialog::IdZone), QString::number(std::lround(zone)));
    // A place picked on the map has no name, and the status line stays empty where the sky command
    // would name Wien.
    EXPECT_EQ(seen.Status, QString());
    EXPECT_FALSE(map->Dragging());
    ASSERT_EQ(Windows<SatelliteSkyWindow>().size(), 1);
    const SatelliteSkyWindow &sky = *Windows<SatelliteSkyWindow>()[0];
    EXPECT_TRUE(sky.Chart().PlaceName().isEmpty());
    EXPECT_TRUE(sky.Chart().Layers().Planets) << "the layers of the run";
    // Compared exactly, because the picked values are meant to pass to the chart without a detour
    // through rounded text.
    EXPECT_EQ(sky.Chart().Longitude(), longitude);
    EXPECT_EQ(sky.Chart().Latitude(), latitude);
    // With no place name the title falls back on the position as text.
    EXPECT_EQ(sky.windowTitle(), QStringLiteral("Astra 1KR/1L/1M/1N für ") + PositionText(longitude, latitude));
}

TEST_F(SatelliteCommandTest, TheThreeCommandsAreLive)
{
    for (int id : {int(Cmd::SatelliteList), int(Cmd::SatelliteMap), int(Cmd::SatelliteSky)}) {
        EXPECT_TRUE(frame.Handlers().Has(id)) << id;
        EXPECT_TRUE(frame.IsCommandEnabled(id)) << id;
    }
}

// Chosen from the menu, by mouse or keyboard, the dialog's text stays in the
// status line while the dialog is open and goes when the dialog is gone.
TEST_F(SatelliteCommandTest, TheSatelliteDialogKeepsItsStatusTextWhenChosenFromTheMenu)
{
    constexpr int satelliteMenu = 4;
    const QString text = QStringLiteral("Himmel über Wien wird angezeigt");
    for (const MenuWay way : {MenuWay::Mouse, MenuWay::Mnemonic, MenuWay::Arrows}) {
        const int row = int(way);
        frame.activateWindow();
        // Two of the three ways go through the keyboard, and key input needs the frame to be the
        // active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame)) << row;
        // Must exist before the menu is used, as it has to watch the status line while the dialog
        // is open.
        StatusWhileModal dialog(*frame.StatusLine());
        ASSERT_TRUE(ChooseFromMenu(frame, satelliteMenu, Cmd::SatelliteSky, way)) << row;
        EXPECT_TRUE(dialog.WaitForDialog()) << row;
        // Both readings taken during the dialog must show the text; one that was wiped when the
        // menu closed would differ.
        EXPECT_EQ(dialog.Seen(), QStringList({text, text})) << row;
        // Gives events queued by the closing menu and dialog time to run before the status line is
        // read.
        QTest::qWait(50);
        EXPECT_EQ(frame.StatusLine()->Text(), QString()) << row;
        EXPECT_TRUE(Children().isEmpty()) << row;
    }
}
