// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "app/CoordinateTexts.h"
#include "app/Commands.h"
#include "app/MainClient.h"
#include "app/MainFrame.h"
#include "app/ProgramState.h"
#include "app/StatusWindow.h"
#include "app/Toolbar.h"
#include "starcatalogue/StarCatalogue.h"
#include "sky/RealTimeSkyWindow.h"
#include "sky/SkyCommands.h"
#include "sky/SkyDialog.h"
#include "sky/ChartLayers.h"
#include "sky/SkyDialogFields.h"
#include "sky/SkyInputMap.h"
#include "sky/SkyWindow.h"
#include "testsupport/MenuChoice.h"
#include "testsupport/MessageRecorder.h"
#include "testsupport/OpenChildren.h"
#include "testsupport/StatusWhileModal.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

namespace {

// What the next modal dialog showed, and the status line while it was open.
struct Seen
{
    // Keyed by the field's id, such as SkyDialog::IdYear.
    QMap<int, QString> Texts;
    QString Status;
    // Stays false when the timer fires with no dialog open, which is how a test shows that none
    // appeared.
    bool Shown = false;
};

// Answers the next modal dialog of the frame: notes its fields, lets `fill`
// change them and presses `button`.
void AnswerNextDialog(MainFrame &frame, Seen &seen, int button, std::function<void(TemplateDialog &)> fill = {})
{
    // `frame` and `seen` are held by reference and must outlive the timer, while `fill` is copied.
    // The call must come before the action that opens the dialog, since that action blocks until
    // the dialog is answered.
    QTimer::singleShot(0, &frame, [&frame, &seen, button, fill] {
        auto *dialog = qobject_cast<TemplateDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen.Shown = true;
        // Each edit field carries its id as its object name, so the text turns back into the key.
        for (QLineEdit *edit : dialog->findChildren<QLineEdit *>())
            seen.Texts.insert(edit->objectName().toInt(), edit->text());
        // Read before the button is pressed, because the text goes away together with the dialog.
        seen.Status = frame.StatusLine()->Text();
        if (fill)
            fill(*dialog);
        dialog->HandleCommand(button);
    });
}

// The frame is a plain member, so it is constructed before SetUp() runs and the location set there
// is the one the commands find. As the last member it is destroyed first, ahead of the state and
// layers that it and its handlers were given.
class SkyCommandTest : public testing::Test
{
protected:
    void SetUp() override
    {
        State.CurrentStandort.Ort = QStringLiteral("Wien");
        State.CurrentStandort.Laenge = -16.37;
        State.CurrentStandort.Breite = 48.2;
        State.CurrentStandort.Zeitzone = 2.0;
        RegisterSkyCommands(frame.Handlers(), frame, Fields, Layers, Catalogue);
        frame.resize(1000, 750);
        frame.show();
    }

    QList<QMdiSubWindow *> Children() const { return frame.Client()->subWindowList(); }
    // Windows of one type among the open children; the pointers remain the property of the client
    // area.
    template <typename W> QList<W *> Windows() const { return OpenChildren<W>(*frame.Client()); }

    MessageRecorder boxes;
    ProgramState State;
    SkyDialogFields Fields;
    ChartLayers Layers;
    std::optional<StarCatalogue> Catalogue;
    MainFrame frame{State, QStringLiteral("Ortolan")};
};

const QDate Today = QDate::currentDate();

}

TEST_F(SkyCommandTest, SkyAsksForTheMomentAndOpensTheSkyOfTheCurrentLocation)
{
    // The zone field takes whole hours, so the location's zone is rounded to the nearest: 5.75
    // becomes "6" and -3.4 becomes "-3".
    const struct { double zone; const char *text; } zones[] = {{2.0, "2"}, {5.75, "6"}, {-3.4, "-3"}};
    for (const auto &z : zones) {
        // Changed while the frame is running: the handler must take the zone from the state each
        // time the command is given.
        State.CurrentStandort.Zeitzone = z.zone;
        Seen seen;
        AnswerNextDialog(frame, seen, TemplateDialog::IdCancel);
        frame.Command(Cmd::Sky);
        ASSERT_TRUE(seen.Shown);
        EXPECT_EQ(seen.Texts.value(SkyDialog::IdYear), QString::number(Today.year()));
        EXPECT_EQ(seen.Texts.value(SkyDialog::IdMonth), QString::number(Today.month()));
        EXPECT_EQ(seen.Texts.value(SkyDialog::IdDay), QString::number(Today.day()));
        // The time is the current one and cannot be predicted, so its length is tested: HH:MM has
        // five characters.
        EXPECT_EQ(seen.Texts.value(SkyDialog::IdTime).size(), 5);
        EXPECT_EQ(seen.Texts.value(SkyDialog::IdZone), z.text) << z.zone;
        EXPECT_EQ(seen.Status, QStringLiteral("Himmel über Wien wird angezeigt"));
        EXPECT_EQ(frame.StatusLine()->Text(), QString());
        EXPECT_TRUE(Children().isEmpty()) << "cancel opens nothing";
    }

    Seen seen;
    AnswerNextDialog(frame, seen, TemplateDialog::IdOk, [](TemplateDialog &d) {
        d.Edit(SkyDialog::IdYear)->setText("2024");
        d.Edit(SkyDialog::IdMonth)->setText("2");
        // February 2024 has 29 days, so the 31st runs over by two and the window shows 2 March, a
        // Saturday. No message complains about it.
        d.Edit(SkyDialog::IdDay)->setText("31");
        d.Edit(SkyDialog::IdTime)->setText("21:30");
        d.Edit(SkyDialog::IdZone)->setText("1");
    });
    frame.Command(Cmd::Sky);
    EXPECT_TRUE(boxes.Texts().isEmpty());
    ASSERT_EQ(Windows<SkyWindow>().size(), 1);
    const SkyWindow &sky = *Windows<SkyWindow>()[0];
    EXPECT_EQ(sky.windowTitle(), QStringLiteral("Himmel über Wien 2.3.2024,SA 21:30"));
    // The zone comes from the dialog, not from the location, whose zone is still -3.4 after the
    // loop; the longitude does come from the location.
    EXPECT_EQ(sky.Chart().Zone(), 1.0);
    EXPECT_EQ(sky.Chart().Longitude(), -16.37);
    // The field keeps what was typed, not the corrected day 2.
    EXPECT_EQ(Fields.DayField, "31");
    EXPECT_FALSE(Children()[0]->windowIcon().isNull());

    // Accepted as it stands: the entries from the first dialog or the defaults must be enough to
    // open a second window.
    AnswerNextDialog(frame, seen, TemplateDialog::IdOk);
    frame.Command(Cmd::Sky);
    EXPECT_EQ(Windows<SkyWindow>().size(), 2) << "any number of sky windows";
}

TEST_F(SkyCommandTest, RealTimeSkyOpensOnceAndTheTimerRefreshesIt)
{
    frame.Command(Cmd::RealTimeSky);
    ASSERT_EQ(Windows<RealTimeSkyWindow>().size(), 1);
    RealTimeSkyWindow *sky = Windows<RealTimeSkyWindow>()[0];
    EXPECT_EQ(Children()[0]->geometry(), QRect(0, 0, 620, 380));
    EXPECT_EQ(sky->windowTitle(), QStringLiteral("Momentaner Himmel über Wien"));

    frame.Command(Cmd::RealTimeSky);
    EXPECT_EQ(Windows<RealTimeSkyWindow>().size(), 1);
    // Giving the command again brings the existing window to the front instead of opening another.
    EXPECT_EQ(frame.Client()->activeSubWindow()->widget(), sky);

    State.CurrentStandort.Ort = QStringLiteral("Graz");
    State.CurrentStandort.Breite = 47.07;
    // A change of location alone does not reach the open window; it waits for the next refresh.
    EXPECT_EQ(sky->windowTitle(), QStringLiteral("Momentaner Himmel über Wien"));
    // Called directly, so the test need not wait for the timer.
    frame.RefreshRealTimeWindows();
    EXPECT_EQ(sky->windowTitle(), QStringLiteral("Momentaner Himmel über Graz"));
    EXPECT_EQ(sky->Chart().Latitude(), 47.07);
}

TEST_F(SkyCommandTest, SkyMapOpensOnceAndADragOpensTheSkyOfThePickedPlace)
{
    frame.Command(Cmd::SkyMap);
    frame.Command(Cmd::SkyMap);
    ASSERT_EQ(Windows<SkyInputMap>().size(), 1);
    SkyInputMap *map = Windows<SkyInputMap>()[0];
    EXPECT_EQ(map->windowTitle(), QStringLiteral("Karte für Himmelberechnung"));
    EXPECT_EQ(map->objectName(), "OXHIMMELINPUTMAPWIN");
    EXPECT_EQ(map->HelpContext, 2520);
    EXPECT_FALSE(map->windowIcon().isNull());

    // A release without a press on this map opens nothing.
    Seen none;
    // With no dialog to answer, this timer must be used up by processEvents() below. Left in the
    // queue, it could fire in the dialog of the drag and cancel it.
    AnswerNextDialog(frame, none, TemplateDialog::IdCancel);
    QTest::mouseRelease(map, Qt::LeftButton, {}, QPoint(50, 50));
    QCoreApplication::processEvents();
    EXPECT_FALSE(none.Shown);

    const QPoint at(map->width() * 3 / 4, map->height() / 4);
    Seen seen;
    AnswerNextDialog(frame, seen, TemplateDialog::IdOk);
    QTest::mousePress(map, Qt::LeftButton, {}, at);
    // The move makes the release point differ from the press point, so the values read next belong
    // to the end of the drag.
    QTest::mouseMove(map, at + QPoint(2, 1));
    // Read while the button is still down, since the release ends the drag and opens the dialog.
    const double longitude = map->PickedLongitude();
    const double latitude = map->PickedLatitude();
    const double zone = map->SuggestedZeitzone();
    // The release is delivered directly and returns after the dialog has been answered, so `seen`
    // is complete on the next line.
    QTest::mouseRelease(map, Qt::LeftButton, {}, at + QPoint(2, 1));
    ASSERT_TRUE(seen.Shown);
    // The dialog proposes the zone the map suggests for the picked point, rounded to whole hours,
    // and not the zone of the current location.
    EXPECT_EQ(seen.Texts.value(SkyDialog::IdZone), QString::number(std::lround(zone)));
    EXPECT_EQ(seen.Status, QString());
    EXPECT_FALSE(map->Dragging());
    ASSERT_EQ(Windows<SkyWindow>().size(), 1);
    const SkyWindow &sky = *Windows<SkyWindow>()[0];
    // A picked point has no name, so the title gives its position instead.
    EXPECT_TRUE(sky.Chart().PlaceName().isEmpty());
    EXPECT_TRUE(sky.Chart().Layers().Planets) << "the layers loaded at start";
    // Exact comparison is right here: the picked numbers are handed on without passing through
    // text.
    EXPECT_EQ(sky.Chart().Longitude(), longitude);
    EXPECT_EQ(sky.Chart().Latitude(), latitude);
    EXPECT_TRUE(sky.windowTitle().startsWith(QStringLiteral("Himmel über ") + PositionText(longitude, latitude)))
        << sky.windowTitle().toStdString();
}

TEST_F(SkyCommandTest, SpeedbarButtonsAndMenuItemsOpenTheSkyViews)
{
    Toolbar &bar = *frame.Toolbar();
    // An empty rectangle would mean that the bar has no such button, and the click would hit
    // nothing useful.
    ASSERT_FALSE(bar.ButtonRect(Cmd::RealTimeSky).isEmpty());
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.ButtonRect(Cmd::RealTimeSky).center());
    // The click queues the command, so the window appears once the events have been processed.
    QCoreApplication::processEvents();
    EXPECT_EQ(Windows<RealTimeSkyWindow>().size(), 1);

    // The button's command arrives queued, before the answer to its dialog.
    QTest::mouseClick(&bar, Qt::LeftButton, {}, bar.ButtonRect(Cmd::Sky).center());
    Seen seen;
    AnswerNextDialog(frame, seen, TemplateDialog::IdOk);
    QCoreApplication::processEvents();
    EXPECT_TRUE(seen.Shown);
    EXPECT_EQ(Windows<SkyWindow>().size(), 1);

    // Triggers the menu's action itself; the map opens without a dialog, so no answer is prepared.
    frame.CommandAction(Cmd::SkyMap)->trigger();
    EXPECT_EQ(Windows<SkyInputMap>().size(), 1);
}

// Chosen from the menu, by mouse or keyboard, the dialog's text stays in the
// status line while the dialog is open and goes when the dialog is gone.
TEST_F(SkyCommandTest, TheSkyDialogKeepsItsStatusTextWhenChosenFromTheMenu)
{
    constexpr int skyMenu = 3;
    const QString text = QStringLiteral("Himmel über Wien wird angezeigt");
    for (const MenuWay way : {MenuWay::Mouse, MenuWay::Mnemonic, MenuWay::Arrows}) {
        const int row = int(way);
        // Mnemonic and arrow keys need an active window, so each round activates the frame again
        // after the previous dialog.
        frame.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&frame)) << row;
        // Must exist before the menu is used, because it has to notice the dialog while the choice
        // is still being carried out.
        StatusWhileModal dialog(*frame.StatusLine());
        ASSERT_TRUE(ChooseFromMenu(frame, skyMenu, Cmd::Sky, way)) << row;
        EXPECT_TRUE(dialog.WaitForDialog()) << row;
        // The text is sampled twice during the dialog and must be there both times, so that a
        // closing menu which wipes the line afterwards is noticed.
        EXPECT_EQ(dialog.Seen(), QStringList({text, text})) << row;
        // Gives late menu and status events time to arrive before the line is expected to be
        // empty.
        QTest::qWait(50);
        EXPECT_EQ(frame.StatusLine()->Text(), QString()) << row;
        EXPECT_TRUE(Children().isEmpty()) << row;
    }
}

TEST(SkyCommandsStarMap, TheCatalogueIsReadOnceAtStartOrNamedInOneMessage)
{
    QTemporaryDir empty;
    const QString here = QDir::currentPath();
    // An empty working folder keeps a catalogue that happens to lie in the usual one from being
    // found in the round without data.
    ASSERT_TRUE(QDir::setCurrent(empty.path()));
    // Each round builds its own state, frame and layers, so the catalogue loaded in the first
    // cannot help the second.
    for (const bool shipped : {true, false}) {
        MessageRecorder boxes;
        ProgramState state;
        if (shipped)
            state.Paths.DataFiles.Folders = {QStringLiteral(ORTOLAN_DATA_DIR)};
        MainFrame frame{state, QStringLiteral("Ortolan")};
        SkyDialogFields fields;
        ChartLayers layers;
        std::optional<StarCatalogue> catalogue;
        RegisterSkyCommands(frame.Handlers(), frame, fields, layers, catalogue);
        // The star map counts as switched on in both rounds; a missing catalogue does not change
        // the setting.
        EXPECT_TRUE(frame.CommandAction(Cmd::StarMapShown)->isChecked());
        EXPECT_TRUE(layers.StarMap);
        if (shipped) {
            EXPECT_TRUE(boxes.Texts().isEmpty()) << boxes.Texts().join('|').toStdString();
            ASSERT_TRUE(catalogue);
            // The layers point at the object inside the optional and hold no copy, so the
            // catalogue must stay in place as long as charts draw with these layers.
            EXPECT_EQ(layers.Stars, &*catalogue);
        } else {
            // Compares the whole list, so a second message would fail the test as well.
            EXPECT_EQ(boxes.Texts(), QStringList{QStringLiteral("Der Sternkatalog STERNE.DAT fehlt.")});
            EXPECT_FALSE(catalogue);
            EXPECT_EQ(layers.Stars, nullptr);
        }
    }
    // Later tests get their working folder back, and the temporary folder is no longer in use when
    // it is removed at the end.
    ASSERT_TRUE(QDir::setCurrent(here));
}
