// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tests/ShellFixture.h"

#include "app/CommandTarget.h"
#include "app/Commands.h"
#include "app/GraphicResultWindow.h"
#include "app/Help.h"
#include "app/HelpContextTable.h"
#include "app/HelpViewer.h"
#include "app/MainClient.h"
#include "app/MainFrame.h"
#include "app/MenuTable.h"
#include "app/OptionsDialog.h"
#include "app/ProgramOptions.h"
#include "app/ProgramPaths.h"
#include "app/StatusWindow.h"
#include "app/StringTable.h"
#include "app/WindowChoiceDialog.h"

#include "testsupport/EnglishCatalogue.h"
#include "testsupport/PipeWriter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#include <sys/stat.h>

namespace
{
// A child that takes the commands a result window takes.
class RecordingChild : public TestChild, public CommandTarget
{
public:
    // Returning false hands the command back to the caller. CommandsGoToTheActiveWindowFirst
    // relies on this: Copy and Print stay here, while SpeedbarLeft is refused and ends up moving
    // the frame's toolbar.
    bool HandleCommand(int id) override
    {
        if (id != Cmd::Copy && id != Cmd::Print)
            return false;
        Received << id;
        return true;
    }
    // The ids taken, in order of arrival and with repeats kept. A refused id leaves no trace, so
    // an empty list means that neither Copy nor Print came.
    QList<int> Received;
};

// How much of `box` in the picture of `widget` has the highlight colour, 0 .. 1.
double HighlightShare(QWidget *widget, const QRect &box)
{
    // Grabbing renders the widget afresh, so the result does not depend on other windows covering
    // it. `box` is in widget coordinates and is used as pixel coordinates below, which presumes a
    // device pixel ratio of 1.
    const QImage picture = widget->grab().toImage();
    const QColor highlight = widget->palette().color(QPalette::Active, QPalette::Highlight);
    int lit = 0;
    // QRect::bottom() and right() name the last row and column inside the box, hence `<=`. A box
    // of 10 x 4 gives 40 pixels, the same number the division uses; 24 lit ones yield 0.6. An
    // empty box would divide by zero, so callers must pass the geometry of an item that is laid
    // out.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            lit += picture.pixelColor(x, y) == highlight;
    return double(lit) / (box.width() * box.height());
}

// A child that asks for more room than a small frame has.
class LargeChild : public QWidget
{
public:
    // Wider and higher than the 520 x 400 frame of AChildNeverOpensLargerThanTheClientArea, so a
    // frame that simply followed the hint would stick out.
    QSize sizeHint() const override { return QSize(1500, 1100); }
};

// A child that sets its frame's size itself when it is first shown.
class SelfSizingChild : public TestChild
{
protected:
    // The size is set in the middle of the show, after whatever size the frame chose beforehand. A
    // limit applied just before showing would therefore be overridden, which is the case this
    // child brings about. Without an MDI frame as parent the cast gives null and the child shows
    // as usual.
    void showEvent(QShowEvent *event) override
    {
        if (auto *frame = qobject_cast<QMdiSubWindow *>(parentWidget()))
            frame->setGeometry(30, 40, 1200, 900);
        TestChild::showEvent(event);
    }
};

// Gives each test a shown main frame built on the State of ShellTest. The helpers open popups,
// find items by command id and read the help viewer, so that the tests can compare what the user
// sees with string table entries and settings.
class Menus : public ShellTest
{
protected:
    void SetUp() override
    {
        // The base comes first because the frame is constructed from State, which belongs to it.
        ShellTest::SetUp();
        Frame = std::make_unique<MainFrame>(State, QStringLiteral("Ortolan"));
        Frame->resize(900, 700);
        Frame->show();
        // Makes Qt treat the frame as active at once. Tests that send shortcuts or Alt wait for
        // the window as well, since shortcuts are matched against the active window.
        QApplication::setActiveWindow(Frame.get());
    }

    void TearDown() override
    {
        // The frame goes before the base is torn down: it works on State, and its destruction
        // still saves settings and can report a failure, as
        // OptionsThatCannotBeSavedAreSaidOnceNamingTheFile shows.
        Frame.reset();
        ShellTest::TearDown();
    }

    // Shows the popup on its own, without the menu bar taking part. `position` counts titles from
    // 0. QMenu::popup() returns at once, unlike exec(), so the event loop has to run before the
    // menu can be used.
    QMenu *OpenPopup(int position)
    {
        QMenu *menu = Frame->Popup(position);
        menu->popup(Frame->mapToGlobal(QPoint(20, 20)));
        RunEventLoop();
        return menu;
    }

    // Activating the title makes the menu bar open the popup itself, so the bar is the popup's
    // origin and also emits hovered() for its items. Use this instead of OpenPopup where the hints
    // or the closing of the whole menu matter.
    QMenu *OpenFromMenuBar(int position)
    {
        Frame->menuBar()->setActiveAction(Frame->menuBar()->actions()[position]);
        RunEventLoop();
        return Frame->Popup(position);
    }

    // Moves a real mouse pointer over the item, so the highlight comes from the menu's own mouse
    // handling and not from setActiveAction(). The menu must be open already, as its item geometry
    // is needed.
    static void HoverItem(QMenu *menu, int id)
    {
        QTest::mouseMove(menu, menu->actionGeometry(Item(menu, id)).center());
        RunEventLoop();
    }

    // Looks the item up by the command id stored in the action's data. Actions without data read
    // as 0, so 0 is no useful id here. The result is null when there is no such item, which the
    // tests on the window list use to prove an entry's absence.
    static QAction *Item(QMenu *menu, int id)
    {
        for (QAction *action : menu->actions())
            if (action->data().toInt() == id)
                return action;
        return nullptr;
    }

    // Gives the page as file name plus anchor, for example "befehle.html#speedbar", without the
    // folder. An empty string means that no viewer exists or that it is hidden, so it doubles as
    // the check that no help is showing.
    QString HelpPage() const
    {
        HelpViewer *viewer = State.Help.Viewer();
        if (!viewer || !viewer->isVisible())
            return QString();
        const QUrl page = viewer->CurrentPage();
        return page.fileName() + (page.hasFragment() ? QLatin1Char('#') + page.fragment() : QString());
    }

    // Runs `step` once the modal dialog of the next command is open.
    static void WhenDialogOpens(std::function<void(OptionsDialog &)> step)
    {
        // The command blocks in the dialog's own event loop, so the step has to be queued before
        // the command is given; the zero timer then fires inside that loop. Running the event loop
        // in between would fire it too early, with no dialog there. The step must close the
        // dialog, or the command does not return.
        QTimer::singleShot(0, [step] {
            auto *dialog = qobject_cast<OptionsDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            step(*dialog);
        });
    }

    // Held by pointer so that a test can destroy the frame halfway and build a second one on the
    // same State.
    std::unique_ptr<MainFrame> Frame;
};
} // namespace

TEST_F(Menus, ShowTheHintOfTheHighlightedItemAndOfThePopups)
{
    // Opened from the menu bar, which also hears of every item hovered in
    // its popups.
    QMenu *menu = OpenFromMenuBar(2);
    // The item lies in popup 2, yet its hint must win over the title's hint that opening the popup
    // brought up.
    HoverItem(menu, Cmd::ShowLocation);
    EXPECT_EQ(Frame->StatusLine()->Text(), QStringLiteral("Momentan gewählter Ort wird auf einer Weltkarte gezeigt"));
    menu->hide();
    RunEventLoop();

    // A grayed item has its hint too.
    menu = OpenFromMenuBar(0);
    ASSERT_FALSE(Item(menu, Cmd::Save)->isEnabled());
    HoverItem(menu, Cmd::Save);
    EXPECT_EQ(Frame->StatusLine()->Text(), QStringLiteral("Daten in Datei sichern"));
    menu->hide();
    RunEventLoop();
    // Text() is the hint last set and ShownText() what the line displays; once the menu is closed
    // the display has to be back at the idle text.
    EXPECT_EQ(Frame->StatusLine()->ShownText(), Frame->StatusLine()->IdleText());

    const QList<QAction *> popups = Frame->menuBar()->actions();
    for (int position = 0; position < 8; ++position) {
        // Emitting the signal directly tests the title hints without opening eight popups one
        // after the other.
        emit Frame->menuBar()->hovered(popups[position]);
        // The hints of the titles are strings 1000 to 1007, in menu order. Since both sides could
        // share a wrong text, the line after the loop pins string 1006, that of position 6, to its
        // wording.
        EXPECT_EQ(Frame->StatusLine()->Text(), LoadString(1000 + position)) << position;
    }
    EXPECT_EQ(LoadString(1006), QStringLiteral("Fenstermanipulationen und Wahl des aktiven Fensters"));
}

TEST_F(Menus, LeavingTheMenuBarByKeyboardBringsBackTheIdleText)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame.get()));
    // Alt pressed and released with no key in between moves the keyboard into the menu bar and
    // highlights the first title, whose hint is string 1000.
    QTest::keyPress(Frame.get(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(Frame.get(), Qt::Key_Alt);
    RunEventLoop();
    EXPECT_EQ(Frame->StatusLine()->Text(), LoadString(1000));
    // A popup opened and closed by keyboard gives the hint back to its title.
    QTest::keyClick(Frame->menuBar(), Qt::Key_Down);
    RunEventLoop();
    ASSERT_NE(QApplication::activePopupWidget(), nullptr);
    QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
    RunEventLoop();
    EXPECT_EQ(Frame->StatusLine()->Text(), LoadString(1000));
    // The first Escape closed just the popup and left the title highlighted. This second one
    // leaves the menu bar, and with it the hint ends.
    QTest::keyClick(Frame->menuBar(), Qt::Key_Escape);
    RunEventLoop();
    EXPECT_EQ(Frame->StatusLine()->ShownText(), Frame->StatusLine()->IdleText());
}

// An item whose command puts nothing in the status line: its hint goes when
// the menu closes, before the command's dialog opens, and does not come back.
TEST_F(Menus, ChoosingAnItemEndsItsHintBeforeTheCommandRuns)
{
    // The popup that Alt+O opens as well, so the mouse round and the keyboard round deal with the
    // same menu.
    constexpr int optionsMenu = 5;
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame.get()));
    for (const bool byMouse : {true, false}) {
        QMenu *menu = nullptr;
        if (byMouse) {
            menu = OpenFromMenuBar(optionsMenu);
            HoverItem(menu, Cmd::Options);
        } else {
            // Opening by keyboard highlights the first item without further keys. The hint checked
            // below confirms that this is the options item, so Return will choose it.
            QTest::keyClick(Frame.get(), Qt::Key_O, Qt::AltModifier);
            RunEventLoop();
            menu = Frame->Popup(optionsMenu);
        }
        ASSERT_TRUE(menu->isVisible()) << byMouse;
        ASSERT_EQ(Frame->StatusLine()->Text(), QStringLiteral("Programmeinstellungen")) << byMouse;
        // Filled from inside the dialog and compared after it has closed. If the dialog did not
        // open, it stays empty and differs from the idle text.
        QString whileOpen;
        WhenDialogOpens([&whileOpen, this](OptionsDialog &dialog) {
            // Lets status line updates that are still queued take effect first; otherwise a hint
            // about to return could be missed.
            RunEventLoop();
            whileOpen = Frame->StatusLine()->ShownText();
            dialog.HandleCommand(TemplateDialog::IdCancel);
        });
        if (byMouse)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(Item(menu, Cmd::Options)).center());
        else
            QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_EQ(whileOpen, Frame->StatusLine()->IdleText()) << byMouse;
        // A second look after the dialog has gone, to catch a hint that is restored late.
        RunEventLoop();
        EXPECT_EQ(Frame->StatusLine()->ShownText(), Frame->StatusLine()->IdleText()) << byMouse;
        // The dialog took the activation away. The next round's Alt+O needs the frame to be active
        // again.
        Frame->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Frame.get()));
    }
}

TEST_F(Menus, WindowEntriesOfTheWindowMenuHaveNoHint)
{
    Frame->OpenChild(new TestChild)->setWindowTitle(QStringLiteral("Eins"));
    Frame->OpenChild(new TestChild)->setWindowTitle(QStringLiteral("Zwei"));
    QMenu *menu = OpenPopup(6);
    // Window entries have consecutive ids in the order of opening: the first window has
    // FirstWindowEntry and the second the id after it. The second is ticked because the window
    // opened last is active.
    QAction *first = Item(menu, Cmd::FirstWindowEntry);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), QStringLiteral("&1 Eins"));
    ASSERT_NE(Item(menu, Cmd::FirstWindowEntry + 1), nullptr);
    EXPECT_TRUE(Item(menu, Cmd::FirstWindowEntry + 1)->isChecked());
    // Highlighting an item this way emits hovered() just as the mouse does, so the status line
    // reacts.
    menu->setActiveAction(first);
    EXPECT_EQ(Frame->StatusLine()->Text(), QStringLiteral("Kein Hilfetext für dieses Fenster"));
    first->trigger();
    EXPECT_EQ(Frame->Client()->activeSubWindow()->windowTitle(), QStringLiteral("Eins"));
    menu->hide();
}

TEST_F(Menus, AGrayedItemUnderTheHighlightShowsTheHighlightBar)
{
    QMenu *menu = OpenFromMenuBar(0);
    for (const int id : {int(Cmd::Save), int(Cmd::PrinterSetup)}) {
        menu->setActiveAction(Item(menu, id));
        RunEventLoop();
        // The box is cut by 3 pixels on each side to leave out the frame around the item; 200 x 20
        // becomes 194 x 14. More than half is asked for and not the whole, because the item's text
        // and icon cover part of the bar.
        EXPECT_GT(HighlightShare(menu, menu->actionGeometry(Item(menu, id)).adjusted(3, 3, -3, -3)), 0.5) << id;
    }
    ASSERT_FALSE(Item(menu, Cmd::Save)->isEnabled());
    menu->hide();
}

TEST_F(Menus, TheTitleChosenByKeyboardIsHighlightedInTheMenuBar)
{
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame.get()));
    QTest::keyPress(Frame.get(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(Frame.get(), Qt::Key_Alt);
    // With no popup open, the Right key moves the highlight from title 0 to title 1 and opens
    // nothing, which the two assertions below make sure of before pixels are counted.
    QTest::keyClick(Frame->menuBar(), Qt::Key_Right);
    RunEventLoop();
    QMenuBar *bar = Frame->menuBar();
    ASSERT_EQ(bar->activeAction(), bar->actions()[1]);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    // The threshold is lower than for a menu item, leaving room for the title's text. The first
    // title must have lost the colour entirely, down to the last pixel.
    EXPECT_GT(HighlightShare(bar, bar->actionGeometry(bar->actions()[1]).adjusted(2, 2, -2, -2)), 0.3);
    EXPECT_EQ(HighlightShare(bar, bar->actionGeometry(bar->actions()[0]).adjusted(2, 2, -2, -2)), 0.0);
    QTest::keyClick(bar, Qt::Key_Escape);
}

TEST_F(Menus, TenWindowsOrMoreAreReachedThroughMoreWindows)
{
    // Long enough to widen the list of the dialog, and placed third so that it is checked at row
    // 2.
    const QString longTitle = QStringLiteral("Sonnenstörungen AzerSpace 1/Africasat 1a, Wien, 2027, 120 cm, 11,7 GHz");
    for (int i = 1; i <= 11; ++i)
        Frame->OpenChild(new TestChild)->setWindowTitle(i == 3 ? longTitle : QStringLiteral("Fenster %1").arg(i));
    QMenu *menu = OpenPopup(6);
    // Nine windows have numbered entries, from FirstWindowEntry to FirstWindowEntry + 8. The tenth
    // and eleventh are reached through the extra item at the end.
    EXPECT_NE(Item(menu, Cmd::FirstWindowEntry + 8), nullptr);
    QAction *more = Item(menu, Cmd::MoreWindows);
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->text(), QStringLiteral("&Weitere Fenster..."));
    EXPECT_EQ(menu->actions().last(), more);
    // The active eleventh window has no entry: "Weitere Fenster" is ticked.
    EXPECT_TRUE(more->isChecked());
    for (int i = 0; i < 9; ++i)
        EXPECT_FALSE(Item(menu, Cmd::FirstWindowEntry + i)->isChecked());
    emit menu->hovered(more);
    EXPECT_EQ(Frame->StatusLine()->Text(), QStringLiteral("Alle geöffneten Fenster auflisten und eines davon aktivieren"));
    menu->hide();
    QStringList listed;
    // Queued before the trigger for the same reason as in WhenDialogOpens: trigger() does not
    // return until the dialog is closed, and this step closes it with Return.
    QTimer::singleShot(0, [&listed] {
        auto *dialog = qobject_cast<WindowChoiceDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Fenster auswählen"));
        EXPECT_EQ(dialog->HelpContext(), int(Cmd::MoreWindows));
        QListWidget *list = dialog->ListBox(WindowChoiceDialog::IdWindows);
        for (int row = 0; row < list->count(); ++row)
            listed << list->item(row)->text();
        // The longest title is shown whole.
        EXPECT_LE(list->fontMetrics().horizontalAdvance(list->item(2)->text()), list->viewport()->width());
        EXPECT_EQ(list->currentRow(), 10); // the active window
        // Row 9 is the tenth window, one that has no entry in the menu. Its title is what must be
        // active after the dialog has closed.
        list->setCurrentRow(9);
        QTest::keyClick(list, Qt::Key_Return);
    });
    more->trigger();
    // Also proves that the step ran to the point of reading the list, as a failed assertion inside
    // the lambda ends just the lambda and would leave this list empty.
    ASSERT_EQ(listed.size(), 11);
    EXPECT_EQ(listed.first(), QStringLiteral("1 Fenster 1"));
    EXPECT_EQ(listed[2], QStringLiteral("3 ") + longTitle);
    EXPECT_EQ(listed.last(), QStringLiteral("11 Fenster 11"));
    EXPECT_EQ(Frame->Client()->activeSubWindow()->windowTitle(), QStringLiteral("Fenster 10"));

    // Nine windows all have their numbers: no such entry.
    Frame->Client()->subWindowList().last()->close();
    Frame->Client()->subWindowList().last()->close();
    RunEventLoop();
    // Opened anew because the entries have to reflect the windows that are left.
    menu = OpenPopup(6);
    EXPECT_NE(Item(menu, Cmd::FirstWindowEntry + 8), nullptr);
    EXPECT_EQ(Item(menu, Cmd::MoreWindows), nullptr);
    menu->hide();
}

TEST_F(Menus, AChildNeverOpensLargerThanTheClientArea)
{
    Frame->resize(520, 400);
    RunEventLoop();
    // The frames of the children are placed inside the viewport, so its own rectangle can be
    // compared with their geometry without mapping.
    const QRect view = Frame->Client()->viewport()->rect();
    // Guards the test itself: were the view 1200 wide or more, the child that sets itself to 1200
    // x 900 might fit and nothing would be shown by it.
    ASSERT_LT(view.width(), 1200);
    // The casts bring both pointers to one type, which a braced list in a range-based loop needs.
    for (QWidget *window : {static_cast<QWidget *>(new LargeChild), static_cast<QWidget *>(new SelfSizingChild)}) {
        QMdiSubWindow *child = Frame->OpenChild(window);
        RunEventLoop();
        EXPECT_TRUE(view.contains(child->geometry())) << child->geometry().width() << "x" << child->geometry().height();
        child->close();
    }
    // A child that fits keeps its size.
    QMdiSubWindow *small = Frame->OpenChild(new TestChild);
    // The limit must leave smaller children alone and not stretch them to the client area.
    EXPECT_EQ(small->size(), small->sizeHint());
}

TEST_F(Menus, F1OnAHighlightedItemShowsItsHelpInsteadOfRunningIt)
{
    QMenu *menu = OpenPopup(5);
    // Running this command would move the toolbar to the right. That it is still at the top below
    // tells help apart from execution.
    menu->setActiveAction(Item(menu, Cmd::SpeedbarRight));
    QTest::keyClick(menu, Qt::Key_F1);
    RunEventLoop();
    EXPECT_EQ(HelpPage(), QStringLiteral("befehle.html#speedbar"));
    EXPECT_EQ(Frame->Toolbar()->GetPosition(), Toolbar::Top);
    EXPECT_FALSE(Frame->InHelpMode());
    EXPECT_TRUE(Messages.empty());

    // The next command runs normally.
    Frame->Command(Cmd::SpeedbarRight);
    EXPECT_EQ(Frame->Toolbar()->GetPosition(), Toolbar::Right);
}

TEST_F(Menus, F1OnAGrayedItemShowsItsHelpAndClosesTheMenu)
{
    QMenu *menu = OpenFromMenuBar(0);
    ASSERT_FALSE(Item(menu, Cmd::Save)->isEnabled());
    menu->setActiveAction(Item(menu, Cmd::Save));
    // A disabled QAction does not react to being triggered, so the help for a grayed item cannot
    // come from choosing it; the key itself has to lead there and close the menu too.
    QTest::keyClick(menu, Qt::Key_F1);
    RunEventLoop();
    EXPECT_EQ(HelpPage(), QStringLiteral("befehle.html#sichern"));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(Frame->InHelpMode());
    EXPECT_TRUE(Messages.empty());
}

TEST_F(Menus, F1OnAWindowEntrySaysThereIsNoHelpAndActivatesTheWindow)
{
    Frame->OpenChild(new TestChild)->setWindowTitle(QStringLiteral("Eins"));
    Frame->OpenChild(new TestChild)->setWindowTitle(QStringLiteral("Zwei"));
    QMenu *menu = OpenPopup(6);
    menu->setActiveAction(Item(menu, Cmd::FirstWindowEntry));
    // Window entries differ from commands here: there is no topic to show, so a message appears
    // and the entry takes effect after all. "Zwei" was active before, which makes "Eins" below a
    // real change.
    QTest::keyClick(menu, Qt::Key_F1);
    RunEventLoop();
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Für diesen Menüeintrag ist keine Hilfe vorhanden"));
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Information"));
    EXPECT_EQ(Messages[0].Owner, Frame.get());
    EXPECT_EQ(Frame->Client()->activeSubWindow()->windowTitle(), QStringLiteral("Eins"));
    EXPECT_EQ(HelpPage(), QString());
    EXPECT_FALSE(Frame->InHelpMode());
}

TEST_F(Menus, F1AndTheHelpCommandsOpenTheHelpBook)
{
    // F1 is sent once to the client area and further down once to the frame itself; both must lead
    // to the index. The help page opened in between makes the second result visible as a change.
    QTest::keyClick(Frame->Client(), Qt::Key_F1);
    EXPECT_EQ(HelpPage(), QStringLiteral("index.html"));
    Frame->Command(Cmd::HelpOnHelp);
    EXPECT_EQ(HelpPage(), QStringLiteral("hilfe.html"));
    QTest::keyClick(Frame.get(), Qt::Key_F1);
    EXPECT_EQ(HelpPage(), QStringLiteral("index.html"));
    // Command ids serve as context numbers too, so a menu item needs no separate number for its
    // topic.
    ASSERT_TRUE(State.Help.Show(HelpCommand::Context, Cmd::Tile));
    EXPECT_EQ(HelpPage(), QStringLiteral("befehle.html#fenster"));
    // A number without a topic counts as success and falls back to the index.
    ASSERT_TRUE(State.Help.Show(HelpCommand::Context, 31999));
    EXPECT_EQ(HelpPage(), QStringLiteral("index.html"));
    // A result window of the frame asks for its topic on F1.
    auto *window = new GraphicResultWindow(nullptr, QStringLiteral("Karte"), nullptr);
    // The window's own number takes precedence over the index that F1 gives elsewhere in the
    // frame.
    window->HelpContext = 2500;
    Frame->OpenChild(window);
    QTest::keyClick(window, Qt::Key_F1);
    EXPECT_EQ(HelpPage(), QStringLiteral("standort.html#ort-zeigen"));
    EXPECT_TRUE(State.Help.Used());
    // Quit puts the viewer out of sight, which HelpPage() reports as an empty string.
    State.Help.Show(HelpCommand::Quit);
    EXPECT_EQ(HelpPage(), QString());
}

TEST_F(Menus, WithoutAHelpBookNothingIsShown)
{
    // The folder "help" is not created in this test, so there is no index to fall back on, and
    // Show() has to return false for a context as well as for the index.
    State.Paths.HelpFile = Folder.filePath(QStringLiteral("help/index.html"));
    EXPECT_FALSE(State.Help.Show(HelpCommand::Index));
    EXPECT_FALSE(State.Help.Show(HelpCommand::Context, Cmd::Tile));
    EXPECT_EQ(HelpPage(), QString());
}

TEST_F(Menus, AContextWhosePageIsMissingOpensTheIndex)
{
    QDir(Folder.path()).mkdir(QStringLiteral("help"));
    State.Paths.HelpFile = Folder.filePath(QStringLiteral("help/index.html"));
    // A failed ASSERT in here leaves the lambda and not the test; the test then goes on and fails
    // at its later checks.
    const auto write = [&](const char *name, const QByteArray &bytes) {
        QFile file(Folder.filePath(QStringLiteral("help/") + QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    write("index.html", "<p>Index</p>");
    write("da.html", "<p id=\"a\">Da</p>");
    // Both lines are well formed. Context 205 names a page that is not written, so the fallback is
    // due to the missing file and not to the parsing.
    write("kontexte.txt", "# Kontextnummer Seite[#Anker]\n205 fehlt.html#b\n206 da.html#a\n");
    // The existing page is opened first, so that the index shown for 205 is a change and not a
    // leftover.
    ASSERT_TRUE(State.Help.Show(HelpCommand::Context, 206));
    EXPECT_EQ(HelpPage(), QStringLiteral("da.html#a"));
    ASSERT_TRUE(State.Help.Show(HelpCommand::Context, 205));
    EXPECT_EQ(HelpPage(), QStringLiteral("index.html"));
}

TEST(HelpContextTable, MapsNumbersToPagesAndSkipsWhatDoesNotParse)
{
    // The lines try one case each: a comment, a Windows line end, blanks around number and page, a
    // repeated number, a word in place of a number, a number without a page, and an empty line.
    // For the repeated 204 the first line wins.
    const HelpContextTable table = HelpContextTable::Parse(QStringLiteral(
        "# Kontextnummer Seite[#Anker]\n"
        "204 befehle.html#standort\r\n"
        "  2004   einstellungen.html  \n"
        "204 doppelt.html\n"
        "abc seite.html\n"
        "77\n"
        "\n"));
    EXPECT_EQ(table.Target(204), QStringLiteral("befehle.html#standort"));
    EXPECT_EQ(table.Target(2004), QStringLiteral("einstellungen.html"));
    EXPECT_EQ(table.Target(77), QString());
    // The word "abc" would turn into 0 if its conversion went unchecked; no target for 0 shows
    // that the line was dropped.
    EXPECT_EQ(table.Target(0), QString());
}

TEST(HelpContextTable, OnlyARegularFileOfSaneSizeIsLoaded)
{
    QTemporaryDir dir;
    const QByteArray line = "204 befehle.html#standort\n";
    const QString plain = dir.filePath(QStringLiteral("kontexte.txt"));
    const QString pipe = dir.filePath(QStringLiteral("pipe.txt"));
    const QString huge = dir.filePath(QStringLiteral("huge.txt"));
    {
        QFile file(plain);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(line) == line.size());
    }
    ASSERT_TRUE(QFile::copy(plain, huge));
    // Growing the file appends zero bytes and keeps the valid first line, so its size, one byte
    // over the limit, is the reason it is refused.
    ASSERT_TRUE(QFile(huge).resize(HelpContextTable::MaxFileSize + 1));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);

    EXPECT_EQ(HelpContextTable::Load(plain).Target(204), QStringLiteral("befehle.html#standort"));
    EXPECT_EQ(HelpContextTable::Load(huge).Target(204), QString());
    // Opening a pipe for reading normally blocks until someone writes. The writer has to exist
    // before Load() is called, so that a loader which does open the pipe gets a valid line and
    // fails the check instead of hanging.
    PipeWriter writer(pipe, line);
    EXPECT_EQ(HelpContextTable::Load(pipe).Target(204), QString());
    EXPECT_FALSE(writer.Finish()) << "waited for a writer";
}

// The books beside the program: the German one in help/, the English one in
// help/en/. Both take the same context numbers to the same pages and anchors.
namespace
{
// Starts from the folder of the test program and not from the working directory, so the tests find
// the books wherever they are started.
QDir HelpBookFolder(const char *folder)
{
    return QDir(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QString::fromLatin1(folder));
}

// A page that cannot be opened comes back as an empty string, the same as an empty page. Callers
// that need the page to exist check for that.
QString ReadHelpFile(const QDir &book, const QString &name)
{
    QFile file(book.filePath(name));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll());
}

// The ids, anchor names and link targets of a page, in page order, as
// "id=…", "name=…" and "href=…".
QStringList PageTargets(const QString &html)
{
    // Takes values in double quotes. From <a id="x" href="y.html#z"> it yields "id=x" and
    // "href=y.html#z". Keeping page order and repeats lets two translations be compared by plain
    // list equality.
    static const QRegularExpression target(QStringLiteral("\\b(id|name|href)=\"([^\"]*)\""));
    QStringList found;
    for (const QRegularExpressionMatch &match : target.globalMatch(html))
        found << match.captured(1) + QLatin1Char('=') + match.captured(2);
    return found;
}

// The context numbers of a table's lines.
QList<int> ContextNumbers(const QString &table)
{
    // The number must be followed by white space, so the heading line beginning with "#" and a
    // bare "77" at the end of a text give nothing. "  2004   einstellungen.html" gives 2004. A
    // repeated number is listed again.
    static const QRegularExpression number(QStringLiteral("^\\s*(\\d+)\\s"));
    QList<int> numbers;
    for (const QString &line : table.split(QLatin1Char('\n'))) {
        const QRegularExpressionMatch match = number.match(line);
        if (match.hasMatch())
            numbers << match.captured(1).toInt();
    }
    return numbers;
}
} // namespace

// The parameter is the book's folder relative to the program, as HelpBookFolder() takes it.
class HelpBookPages : public ::testing::TestWithParam<const char *>
{
};

// Every command of the menu and every dialog of the shell has its own topic,
// and every line of the book's table leads to a page and anchor that exist.
TEST_P(HelpBookPages, EveryContextLeadsToAnExistingTopic)
{
    const QDir book = HelpBookFolder(GetParam());
    const QString text = ReadHelpFile(book, QStringLiteral("kontexte.txt"));
    ASSERT_FALSE(text.isEmpty());
    const HelpContextTable table = HelpContextTable::Parse(text);

    // The dialog's own number is put in by hand, as the loop below collects the ids of menu items.
    // Items with id 0 carry no command and need no topic.
    QList<int> contexts = {OptionsDialog::HelpContextId};
    for (const MenuPopup &popup : MainMenu())
        for (const MenuItem &item : popup.Items)
            if (item.Id != 0)
                contexts << item.Id;
    for (int context : contexts)
        EXPECT_FALSE(table.Target(context).isEmpty()) << context;

    // Goes through the table's own numbers too, which include ones that belong to no menu command,
    // such as those for windows and dialogs.
    for (int context : ContextNumbers(text)) {
        const QString target = table.Target(context);
        // "befehle.html#standort" splits into the page "befehle.html" and the anchor "standort".
        // Without a "#" the anchor is empty and the page alone is checked.
        const QString page = target.section(QLatin1Char('#'), 0, 0);
        const QString anchor = target.section(QLatin1Char('#'), 1);
        const QString html = ReadHelpFile(book, page);
        // Stops here, as looking for an anchor in a missing page says nothing more. Missing
        // anchors below are collected instead, so one run lists them together.
        ASSERT_FALSE(html.isEmpty()) << context;
        if (!anchor.isEmpty()) {
            EXPECT_TRUE(html.contains(QStringLiteral("id=\"%1\"").arg(anchor))
                        || html.contains(QStringLiteral("name=\"%1\"").arg(anchor)))
                << context;
        }
    }
}

// Every link of a page leads to a page of the same book and, with an anchor,
// to an anchor that exists there.
TEST_P(HelpBookPages, EveryLinkLeadsToAnExistingTopic)
{
    const QDir book = HelpBookFolder(GetParam());
    const QStringList pages = book.entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_FALSE(pages.isEmpty());
    for (const QString &page : pages) {
        for (const QString &found : PageTargets(ReadHelpFile(book, page))) {
            if (!found.startsWith(QLatin1String("href=")))
                continue;
            // Skips the five characters of "href=".
            const QString link = found.mid(5);
            // A link such as "#oben" has no page part and points into the page it stands on; that
            // page is then searched for the anchor. A web address would fail the check below, as
            // it is no file of the book.
            const QString linked = link.section(QLatin1Char('#'), 0, 0);
            const QString anchor = link.section(QLatin1Char('#'), 1);
            ASSERT_TRUE(linked.isEmpty() || book.exists(linked)) << qPrintable(page + QLatin1String(": ") + link);
            const QStringList there = PageTargets(ReadHelpFile(book, linked.isEmpty() ? page : linked));
            if (!anchor.isEmpty()) {
                EXPECT_TRUE(there.contains(QStringLiteral("id=") + anchor) || there.contains(QStringLiteral("name=") + anchor))
                    << qPrintable(page + QLatin1String(": ") + link);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Books, HelpBookPages, ::testing::Values("help", "help/en"),
                         [](const ::testing::TestParamInfo<const char *> &info) {
                             // The name follows the position in the list of values above, so the
                             // two must be kept in step. GoogleTest wants a distinct name for each
                             // value; a third book would need one of its own.
                             return std::string(info.index == 0 ? "German" : "English");
                         });

// The English book is the German one translated: the same files, every page
// in English with the same anchors and links in the same order, and a
// context table that takes every number to the same page and anchor.
TEST(HelpBooks, TheEnglishBookHasThePagesAnchorsAndContextsOfTheGermanOne)
{
    const QDir german = HelpBookFolder("help");
    const QDir english = HelpBookFolder("help/en");
    const QStringList files = german.entryList(QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    // entryList() sorts by name unless told otherwise, so the lists can be compared directly.
    // QDir::Files leaves out the folder "en" that lies within the German book.
    EXPECT_EQ(english.entryList(QDir::Files), files);
    for (const QString &page : german.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        const QString html = ReadHelpFile(english, page);
        EXPECT_TRUE(html.contains(QLatin1String("<html lang=\"en\">"))) << qPrintable(page);
        EXPECT_EQ(PageTargets(html), PageTargets(ReadHelpFile(german, page))) << qPrintable(page);
    }
    const QString germanText = ReadHelpFile(german, QStringLiteral("kontexte.txt"));
    const QString englishText = ReadHelpFile(english, QStringLiteral("kontexte.txt"));
    // The order of the lines has to agree as well. That makes it enough to walk the German numbers
    // below.
    EXPECT_EQ(ContextNumbers(englishText), ContextNumbers(germanText));
    const HelpContextTable germanTable = HelpContextTable::Parse(germanText);
    const HelpContextTable englishTable = HelpContextTable::Parse(englishText);
    for (int context : ContextNumbers(germanText))
        EXPECT_EQ(englishTable.Target(context), germanTable.Target(context)) << context;
}

namespace
{
// The English menu as the help names it: "Title | Item", without the
// mnemonic's "&" and without the key after the tab.
QSet<QString> EnglishMenuPaths()
{
    // The texts are read while this object exists, and the finished strings are returned after it
    // has gone.
    const EnglishCatalogue english(QStringLiteral("app"));
    // An ASSERT cannot be used in a function that returns a value, so a missing catalogue is
    // recorded here and the caller's own check on a known entry stops the test.
    EXPECT_TRUE(english.IsLoaded());
    // The key after the tab is cut off first, then the mnemonic sign goes: "&Copy\tCtrl+Ins"
    // becomes "Copy".
    const auto shown = [](const QString &text) {
        return MenuText(text).section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')).trimmed();
    };
    QSet<QString> paths;
    for (const MenuPopup &popup : MainMenu())
        for (const MenuItem &item : popup.Items)
            if (item.Id != 0)
                paths << shown(popup.Title) + QStringLiteral(" | ") + shown(item.Text);
    return paths;
}
} // namespace

// Every menu command the English book names in bold as "Menu | Item" is a
// command of the English menu, word for word.
TEST(HelpBooks, TheEnglishBookNamesTheMenuCommandsAsTheMenuShowsThem)
{
    const QSet<QString> menu = EnglishMenuPaths();
    // Ensures that the set holds English texts; with any other language each path in the book
    // would be reported below.
    ASSERT_TRUE(menu.contains(QStringLiteral("Options | Settings...")));
    const QDir english = HelpBookFolder("help/en");
    // Matches bold text that holds a "|" and no nested tag, so ordinary emphasis is passed over.
    static const QRegularExpression bold(QStringLiteral("<b>([^<]*\\|[^<]*)</b>"));
    QSet<QString> named;
    for (const QString &page : english.entryList({QStringLiteral("*.html")}, QDir::Files)) {
        for (const QRegularExpressionMatch &match : bold.globalMatch(ReadHelpFile(english, page))) {
            // Joins a name that is broken over two lines in the page's source, since the menu's
            // paths have single blanks.
            const QString path = match.captured(1).simplified();
            EXPECT_TRUE(menu.contains(path)) << qPrintable(page + QLatin1String(": ") + path);
            named << path;
        }
    }
    // Two commands known to be in the book show that the expression found something; with no match
    // at all the loop above would pass silently.
    EXPECT_TRUE(named.contains(QStringLiteral("Sky | Real-time sky")));
    EXPECT_TRUE(named.contains(QStringLiteral("Location | Month calendar")));
}

TEST_F(Menus, CommandsGoToTheActiveWindowFirst)
{
    auto *first = new RecordingChild;
    auto *second = new RecordingChild;
    Frame->OpenChild(first);
    Frame->OpenChild(second);
    Frame->UpdateCommandStates(); // the idle step's part
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame.get()));
    // Copy goes by its key, Ctrl+Insert, and Print by a direct call, so both ways to a command are
    // checked for reaching the active child, the one opened second.
    QTest::keyClick(Frame.get(), Qt::Key_Insert, Qt::ControlModifier);
    Frame->Command(Cmd::Print);
    EXPECT_EQ(second->Received, (QList<int>{Cmd::Copy, Cmd::Print}));
    EXPECT_TRUE(first->Received.isEmpty());
    // A command the window does not take reaches the frame.
    Frame->Command(Cmd::SpeedbarLeft);
    EXPECT_EQ(Frame->Toolbar()->GetPosition(), Toolbar::Left);
}

// Check marks change only when the program sets them, never by the choice
// of the item itself.
TEST_F(Menus, ChoosingACheckedItemKeepsTheCheckMarksOfTheState)
{
    // The marks come in the order top, right, left, graticule, so {false, false, true, false}
    // means that the toolbar is at the left and the graticule is off.
    const auto checks = [this] {
        QList<bool> marks;
        for (int id : {Cmd::SpeedbarTop, Cmd::SpeedbarRight, Cmd::SpeedbarLeft, Cmd::Graticule})
            marks << Frame->IsCommandChecked(id);
        return marks;
    };
    // The toolbar is at the top already. Qt flips a checkable action when it is triggered, which
    // would clear this mark unless the program sets it again from the state.
    Frame->CommandAction(Cmd::SpeedbarTop)->trigger();
    EXPECT_EQ(checks(), (QList<bool>{true, false, false, false}));

    // Help mode asks for the topic and leaves the state alone.
    QMenu *menu = OpenPopup(5);
    menu->setActiveAction(Item(menu, Cmd::SpeedbarLeft));
    QTest::keyClick(menu, Qt::Key_F1);
    RunEventLoop();
    EXPECT_EQ(Frame->Toolbar()->GetPosition(), Toolbar::Top);
    EXPECT_EQ(checks(), (QList<bool>{true, false, false, false}));

    Frame->CommandAction(Cmd::SpeedbarLeft)->trigger();
    EXPECT_EQ(checks(), (QList<bool>{false, false, true, false}));
    // Triggering a disabled action does nothing, so the command is enabled first.
    Frame->EnableCommand(Cmd::Graticule, true);
    Frame->CommandAction(Cmd::Graticule)->trigger();
    EXPECT_EQ(checks(), (QList<bool>{false, false, true, true}));
}

TEST_F(Menus, AcceleratorsOfGrayedCommandsDoNothing)
{
    auto *child = new RecordingChild;
    Frame->OpenChild(child);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Frame.get()));
    // Comes before the disabling, because an update afterwards could set the state of Copy again
    // from the active child, which does take it.
    Frame->UpdateCommandStates();
    Frame->EnableCommand(Cmd::Copy, false);
    QTest::keyClick(Frame.get(), Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_TRUE(child->Received.isEmpty());
}

TEST_F(Menus, ExitClosesEveryWindowAndTheFrame)
{
    Frame->OpenChild(new TestChild);
    // Has to be connected before the command, as the signal is sent while the command runs.
    QSignalSpy closed(Frame.get(), &MainFrame::Closed);
    Frame->Command(Cmd::Exit);
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(Frame->isVisible());
    EXPECT_TRUE(Frame->Client()->subWindowList().isEmpty());
}

TEST_F(Menus, TilingFollowsTheSplitOption)
{
    for (int i = 0; i < 3; ++i)
        Frame->OpenChild(new TestChild);
    const QRect area = Frame->Client()->viewport()->rect();
    for (const bool vertical : {true, false}) {
        State.ProgramOptions.TeilenVertikal = vertical;
        // The two options exclude each other and are set as a pair, as the dialog's choice would
        // leave them.
        State.ProgramOptions.TeilenHorizontal = !vertical;
        Frame->Command(Cmd::Tile);
        QList<QRect> places;
        for (QMdiSubWindow *child : Frame->Client()->subWindowList())
            places << child->geometry();
        // The list's order need not be that of the places on screen. Tiles in a row share y and
        // tiles in a column share x, so the sum of both sorts either layout.
        std::sort(places.begin(), places.end(), [](const QRect &a, const QRect &b) {
            return a.x() + a.y() < b.x() + b.y();
        });
        ASSERT_EQ(places.size(), 3);
        for (int i = 0; i < 3; ++i) {
            if (vertical) {
                EXPECT_EQ(places[i].top(), area.top());
                EXPECT_EQ(places[i].height(), area.height());
                // Multiplying before dividing spreads the rounding: a width of 800 gives 0, 266
                // and 533, whereas 800 / 3 * 2 would give 532.
                EXPECT_EQ(places[i].left(), area.width() * i / 3);
            } else {
                EXPECT_EQ(places[i].left(), area.left());
                EXPECT_EQ(places[i].width(), area.width());
                EXPECT_EQ(places[i].top(), area.height() * i / 3);
            }
        }
    }
}

TEST_F(Menus, MinimiseAllRestoreAllAndCloseAll)
{
    for (int i = 0; i < 2; ++i) {
        auto *child = new TestChild;
        // Lets the child take the keyboard; without a focus policy the focus check after restoring
        // could not find it.
        child->setFocusPolicy(Qt::StrongFocus);
        Frame->OpenChild(child);
    }
    RunEventLoop();
    Frame->Command(Cmd::MinimizeAll);
    for (QMdiSubWindow *child : Frame->Client()->subWindowList())
        EXPECT_TRUE(child->isMinimized());
    Frame->Command(Cmd::RestoreAll);
    RunEventLoop();
    for (QMdiSubWindow *child : Frame->Client()->subWindowList())
        EXPECT_FALSE(child->isMinimized());
    // The active window has the keys again (F1 asks for its help).
    ASSERT_NE(Frame->Client()->activeSubWindow(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), Frame->Client()->activeSubWindow()->widget());
    Frame->Command(Cmd::CloseAll);
    RunEventLoop();
    EXPECT_TRUE(Frame->Client()->subWindowList().isEmpty());
}

TEST_F(Menus, GraticuleTogglesItsCheckMarkWithoutWritingTheFile)
{
    Frame->Command(Cmd::Graticule);
    // The option and its check mark are compared after each toggle, since the mark is set from the
    // option and not by the menu item.
    EXPECT_EQ(State.ProgramOptions.Gradnetz, 1);
    EXPECT_TRUE(Frame->IsCommandChecked(Cmd::Graticule));
    Frame->Command(Cmd::Graticule);
    EXPECT_EQ(State.ProgramOptions.Gradnetz, 0);
    EXPECT_FALSE(Frame->IsCommandChecked(Cmd::Graticule));
    // The change stays in memory until something saves the settings.
    EXPECT_TRUE(ReadSettings().isEmpty());
}

TEST_F(Menus, TheOptionsDialogSavesAndAppliesOnOk)
{
    WhenDialogOpens([](OptionsDialog &dialog) {
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Einstellungen"));
        EXPECT_EQ(dialog.HelpContext(), 2004);
        EXPECT_TRUE(dialog.Button(103)->isChecked());
        EXPECT_TRUE(dialog.Button(106)->isChecked());
        // Checking 101 and 104 releases 103 and 106, which the two checks below confirm: the
        // buttons belong to exclusive groups.
        dialog.Button(101)->setChecked(true);
        dialog.Button(104)->setChecked(true);
        dialog.Button(107)->setChecked(true);
        dialog.Button(108)->setChecked(true);
        EXPECT_FALSE(dialog.Button(103)->isChecked());
        EXPECT_FALSE(dialog.Button(106)->isChecked());
        dialog.HandleCommand(TemplateDialog::IdOk);
    });
    Frame->Command(Cmd::Options);
    EXPECT_EQ(Frame->Toolbar()->GetPosition(), Toolbar::Right);
    EXPECT_TRUE(Frame->IsCommandChecked(Cmd::SpeedbarRight));
    EXPECT_TRUE(Frame->IsCommandChecked(Cmd::Graticule));
    // Compares the file byte for byte: Windows line ends, keys in a fixed order, and "ü" as the
    // single byte FC of Latin-1 and not as UTF-8. The value 1 for the toolbar goes with
    // Toolbar::Right above.
    EXPECT_EQ(ReadSettings(), QByteArray("[Einstellungen]\r\nStandort sichern=1\r\nStandortliste sichern=0\r\n"
                                         "Speedbar=1\r\nFenster teilen=1\r\nGradnetz f\xfcr Weltkarte=1\r\n"));
}

// The settings folder cannot be written (here: the settings file's folder
// is missing): the user hears it once, with the file's name, and again
// neither on a second OK nor at the end.
TEST_F(Menus, OptionsThatCannotBeSavedAreSaidOnceNamingTheFile)
{
    // The folder "fehlt" is not created, so opening the settings file for writing fails whatever
    // rights the user has.
    State.Paths = ProgramPathsFor(Folder.filePath(QStringLiteral("fehlt/ortolanx")), Folder.path());
    const QString expected =
        QStringLiteral("Die Einstellungen können nicht gespeichert werden in\n") + State.Paths.SettingsFile;
    for (int run = 0; run < 2; ++run) {
        WhenDialogOpens([](OptionsDialog &dialog) {
            dialog.Button(101)->setChecked(true);
            dialog.HandleCommand(TemplateDialog::IdOk);
        });
        Frame->Command(Cmd::Options);
    }
    ASSERT_EQ(Messages.size(), 1u);
    EXPECT_EQ(Messages[0].Text, expected);
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Fehler"));
    // The choice holds for the running program even though it could not be written.
    EXPECT_EQ(State.ProgramOptions.StandortSichern, 1);
    Frame.reset(); // saves the location at the end, and fails again
    EXPECT_EQ(Messages.size(), 1u);

    // Saying it once applies per frame: a second frame on the same State starts anew, and its
    // failed save on destruction brings the second message.
    Frame = std::make_unique<MainFrame>(State, QStringLiteral("Ortolan"));
    Frame.reset();
    ASSERT_EQ(Messages.size(), 2u) << "a new run says it again";
    EXPECT_EQ(Messages[1].Text, expected);
}

TEST(SettingsHelp, NamesBothPlacesOfTheSettingsFile)
{
    QFile page(QCoreApplication::applicationDirPath() + QStringLiteral("/help/einstellungen.html"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    // The raw page is searched, so the tags are part of what has to match; a change of markup
    // fails the test as much as a change of wording.
    EXPECT_TRUE(text.contains(QStringLiteral("<b>Neben dem Programm</b>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<i>$XDG_CONFIG_HOME/ortolan/ortolanx.ini</i>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<i>~/.config/ortolan/ortolanx.ini</i>")));
}

TEST_F(Menus, TheOptionsDialogChangesNothingOnCancel)
{
    WhenDialogOpens([](OptionsDialog &dialog) {
        dialog.Button(105)->setChecked(true);
        dialog.Button(108)->setChecked(true);
        dialog.HandleCommand(TemplateDialog::IdCancel);
    });
    Frame->Command(Cmd::Options);
    EXPECT_EQ(Frame->Toolbar()->GetPosition(), Toolbar::Top);
    EXPECT_EQ(State.ProgramOptions.SpeedbarLinks, 0);
    EXPECT_EQ(State.ProgramOptions.Gradnetz, 0);
    // The file must not even be created, which an empty or default one would otherwise hide.
    EXPECT_FALSE(QFile::exists(State.Paths.SettingsFile));
}

TEST_F(Menus, TheOptionsDialogsHelpButtonOpensItsTopic)
{
    WhenDialogOpens([this](OptionsDialog &dialog) {
        // The topic must open from inside the modal dialog, so the check runs within its event
        // loop.
        dialog.Button(998)->click();
        EXPECT_EQ(HelpPage(), QStringLiteral("einstellungen.html"));
        // Usable while the dialog is open: a click through the window system
        // on its contents button reaches it.
        HelpViewer *viewer = State.Help.Viewer();
        QPushButton *contents = nullptr;
        for (QPushButton *button : viewer->findChildren<QPushButton *>())
            if (button->text() == QStringLiteral("&Inhalt"))
                contents = button;
        ASSERT_NE(contents, nullptr);
        // Sending the click to the window handle takes the route of real input, where Qt blocks
        // windows behind a modal dialog. A click sent straight to the button would get through
        // even if the viewer were blocked. The position is therefore mapped from the button to the
        // viewer.
        QTest::mouseClick(viewer->windowHandle(), Qt::LeftButton, {},
                          contents->mapTo(viewer, contents->rect().center()));
        EXPECT_EQ(HelpPage(), QStringLiteral("index.html"));
        dialog.HandleCommand(TemplateDialog::IdCancel);
    });
    Frame->Command(Cmd::Options);
    EXPECT_TRUE(Messages.empty());
    // The help outlives the dialog it was asked for from.
    RunEventLoop();
    EXPECT_EQ(HelpPage(), QStringLiteral("index.html"));
}
