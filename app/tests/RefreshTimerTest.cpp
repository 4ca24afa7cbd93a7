// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tests/ShellFixture.h"

#include "app/Commands.h"
#include "app/MainClient.h"
#include "app/MainFrame.h"
#include "app/ResultWindow.h"

#include <QMdiSubWindow>

namespace
{
// A result window class of the tests that counts its refreshes; the timer
// refreshes it once it is registered.
class TickingWindow : public ResultWindow
{
    Q_OBJECT

public:
    TickingWindow() : ResultWindow(nullptr, QStringLiteral("Laufend")) {}
    void Refresh() override { ++Refreshed; }
    int Refreshed = 0;
};

// Adds nothing but its own meta-object. Without Q_OBJECT its metaObject() would be that of
// TickingWindow, and a check for the exact class could not tell the two apart.
class DerivedTickingWindow : public TickingWindow
{
    Q_OBJECT
};

class OtherWindow : public ResultWindow
{
    Q_OBJECT

public:
    OtherWindow() : ResultWindow(nullptr, QStringLiteral("Liste")) {}
    void Refresh() override { ++Refreshed; }
    int Refreshed = 0;
};
} // namespace

using RefreshTimer = ShellTest;

TEST_F(RefreshTimer, RefreshesOnlyTheWindowsOfTheRegisteredClass)
{
    MainFrame frame(State, QStringLiteral("Ortolan"));
    auto *ticking = new TickingWindow;
    auto *derived = new DerivedTickingWindow;
    auto *other = new OtherWindow;
    frame.OpenChild(derived);
    frame.OpenChild(ticking);
    frame.OpenChild(other);
    frame.RefreshRealTimeWindows();
    EXPECT_EQ(ticking->Refreshed, 0) << "no class registered yet";

    // The class is registered by its meta-object, and a child is refreshed if its own class is
    // that very one; a subclass such as DerivedTickingWindow stays at 0 after both calls.
    ASSERT_TRUE(frame.Handlers().AddRefreshClass(TickingWindow::staticMetaObject));
    frame.RefreshRealTimeWindows();
    frame.RefreshRealTimeWindows();
    EXPECT_EQ(ticking->Refreshed, 2);
    EXPECT_EQ(derived->Refreshed, 0);
    EXPECT_EQ(other->Refreshed, 0);
    // In milliseconds, half a minute. The test calls the refresh itself instead of waiting for the
    // timer.
    EXPECT_EQ(frame.RefreshTimer().interval(), 30000);
    EXPECT_TRUE(frame.RefreshTimer().isActive());
}

TEST_F(RefreshTimer, FindsAndActivatesTheChildOfAnExactClass)
{
    MainFrame frame(State, QStringLiteral("Ortolan"));
    frame.show();
    auto *derived = new DerivedTickingWindow;
    auto *ticking = new TickingWindow;
    // Opened before the plain one, so a lookup that also took subclasses could meet this window
    // first and return it for TickingWindow.
    frame.OpenChild(derived);
    frame.OpenChild(ticking);
    frame.OpenChild(new OtherWindow);
    EXPECT_EQ(frame.FindChild<TickingWindow>(), ticking);
    EXPECT_EQ(frame.FindChild<DerivedTickingWindow>(), derived);
    EXPECT_EQ(frame.FindChild<ResultWindow>(), nullptr) << "no child is exactly a plain result window";

    frame.Activate(derived);
    ASSERT_NE(frame.Client()->activeSubWindow(), nullptr);
    EXPECT_EQ(frame.Client()->activeSubWindow()->widget(), derived);
}

using FeatureCommands = ShellTest;

TEST_F(FeatureCommands, RegisteredHandlerRunsWhenTheActiveWindowDoesNotTakeTheCommand)
{
    MainFrame frame(State, QStringLiteral("Ortolan"));
    int calendars = 0;
    // No child window is open, so nothing can take the command before the registered handler.
    ASSERT_TRUE(frame.Handlers().Add(Cmd::Calendar, [&calendars] { ++calendars; }));
    frame.Command(Cmd::Calendar);
    EXPECT_EQ(calendars, 1);
    frame.Command(Cmd::RiseList); // nothing registered: nothing happens
    EXPECT_EQ(calendars, 1);
    EXPECT_TRUE(Messages.empty());
}

TEST_F(FeatureCommands, OpenChildPutsTheWindowsOwnIconOnItsFrame)
{
    MainFrame frame(State, QStringLiteral("Ortolan"));
    auto *plain = new TestChild;
    auto *withIcon = new TestChild;
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    withIcon->setWindowIcon(QIcon(picture));
    QMdiSubWindow *plainChild = frame.OpenChild(plain);
    QMdiSubWindow *iconChild = frame.OpenChild(withIcon);
    // cacheKey is equal for copies of one icon, so this tells the window's own icon from another
    // that looks the same.
    EXPECT_EQ(iconChild->windowIcon().cacheKey(), withIcon->windowIcon().cacheKey());
    // The attribute marks an icon set on the widget itself; the frame of a window without an icon
    // must not get an empty one.
    EXPECT_FALSE(plainChild->testAttribute(Qt::WA_SetWindowIcon));
    EXPECT_TRUE(plainChild->testAttribute(Qt::WA_DeleteOnClose));
    EXPECT_TRUE(plain->testAttribute(Qt::WA_DeleteOnClose));
}

#include "RefreshTimerTest.moc"
