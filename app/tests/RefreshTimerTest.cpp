#include "ShellFixture.h"

#include "app/MainFrame.h"
#include "app/ResultWindow.h"

// Stand-ins with the real-time sky window's class name: only a window of
// exactly that class is refreshed by the frame's timer.
class RealTimeSkyWindow : public ResultWindow
{
    Q_OBJECT

public:
    RealTimeSkyWindow() : ResultWindow(nullptr, QStringLiteral("Himmel laufend anzeigen")) {}
    void Refresh() override { ++Refreshed; }
    int Refreshed = 0;
};

class DerivedSkyWindow : public RealTimeSkyWindow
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

using RefreshTimer = ShellTest;

TEST_F(RefreshTimer, RefreshesOnlyTheRealTimeSkyWindows)
{
    MainFrame frame(QStringLiteral("Ortolan"));
    auto *sky = new RealTimeSkyWindow;
    auto *derived = new DerivedSkyWindow;
    auto *other = new OtherWindow;
    frame.MakeWindow(derived);
    frame.MakeWindow(sky);
    frame.MakeWindow(other);
    frame.RefreshRealTimeWindows();
    frame.RefreshRealTimeWindows();
    EXPECT_EQ(sky->Refreshed, 2);
    EXPECT_EQ(derived->Refreshed, 0);
    EXPECT_EQ(other->Refreshed, 0);
    EXPECT_EQ(frame.FindSingle<RealTimeSkyWindow>(), sky);
    EXPECT_EQ(frame.FindSingle<DerivedSkyWindow>(), derived);
}

#include "RefreshTimerTest.moc"
