// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Help.h"
#include "app/HelpViewer.h"
#include "app/ProgramPaths.h"
#include "locations/AboutDialog.h"
#include "locations/SystemInfo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

namespace
{
// Checks the SystemInfo figures on made-up meminfo texts, then the about dialog as it runs: room
// for labels, machine texts, icon animation, closing and F1. The SystemInfo tests need no window,
// while the dialog tests show dialogs of their own and reach the controls by id. The animation is
// stepped by hand with Tick() in one test and left to run by itself in another. The system text is
// expected to name a Linux kernel.
TEST(SystemInfo, FreeMemoryInKilobytes)
{
    // 2500000 / 1024 is about 2441.4 and the division drops the fraction; 1023 bytes do not yet
    // make one K.
    EXPECT_EQ(SystemInfo::FreeMemoryText(2500000), QStringLiteral("2441K"));
    EXPECT_EQ(SystemInfo::FreeMemoryText(1023), QStringLiteral("0K"));
}

TEST(SystemInfo, ReadsMeminfoLines)
{
    const QByteArray meminfo = "MemTotal:       16000000 kB\nMemFree:         1000000 kB\n"
                               "MemAvailable:    4000000 kB\nBuffers:          200000 kB\n";
    const SystemInfo::Memory memory = SystemInfo::ParseMeminfo(meminfo);
    EXPECT_EQ(memory.TotalKb, 16000000);
    EXPECT_EQ(memory.AvailableKb, 4000000);
    // 4000000 * 100 / 16000000 is 25; the MemFree line between the two keys must not be taken for
    // either.
    EXPECT_EQ(SystemInfo::AvailablePercentText(memory), QStringLiteral("25 %"));

    // A word and a missing value both fail to parse. The total of 0 then takes the early return in
    // AvailablePercentText instead of being divided by.
    const SystemInfo::Memory broken = SystemInfo::ParseMeminfo("MemTotal: viel\nMemAvailable:\n");
    EXPECT_EQ(broken.TotalKb, 0);
    EXPECT_EQ(broken.AvailableKb, 0);
    EXPECT_EQ(SystemInfo::AvailablePercentText(broken), QStringLiteral("0 %"));
}

// Figures no machine has, as a damaged or faked meminfo can give them: the
// texts stay figures of at most 100 per cent and no product overflows.
TEST(SystemInfo, ExtremeMeminfoFiguresAreClamped)
{
    // In order: both figures cut to the same cap; more available than there is in total, clamped
    // for the percentage but not for the free text; a total too large to parse, which counts as 0;
    // a negative figure, which becomes 0.
    const struct {
        const char *meminfo;
        const char *percent;
        const char *free;
    } cases[] = {
        {"MemTotal: 9223372036854775807 kB\nMemAvailable: 9223372036854775807 kB\n", "100 %", "9007199254740991K"},
        {"MemTotal: 1000 kB\nMemAvailable: 5000 kB\n", "100 %", "5000K"},
        {"MemTotal: 99999999999999999999 kB\nMemAvailable: 10 kB\n", "0 %", "10K"},
        {"MemTotal: 4000 kB\nMemAvailable: -5 kB\n", "0 %", "0K"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.meminfo);
        const SystemInfo::Memory memory = SystemInfo::ParseMeminfo(c.meminfo);
        EXPECT_EQ(SystemInfo::AvailablePercentText(memory), QString::fromLatin1(c.percent));
        // The product is the one the parser's cap keeps in range: 9007199254740991 * 1024 still
        // fits 64 bits, and dividing by 1024 gives the same figure back.
        EXPECT_EQ(SystemInfo::FreeMemoryText(memory.AvailableKb * 1024), QString::fromLatin1(c.free));
    }
}

// "System-Ressourcen" shows whole and ends before the figure after it.
TEST(AboutDialog, TheLabelsHaveTheRoomTheirTextNeeds)
{
    AboutDialog about(nullptr);
    about.show();
    const QLabel *figure = static_cast<QLabel *>(about.Control(AboutDialog::IdResources));
    for (const QLabel *label : about.findChildren<QLabel *>()) {
        if (label->text() != QStringLiteral("System-Ressourcen") && label->text() != QStringLiteral("Freier Speicher"))
            continue;
        EXPECT_LE(label->sizeHint().width(), label->width()) << label->text().toStdString();
        // The figure's text is taken to end at the right edge of its label, so it begins at that
        // edge less its own text width. The label's text has to stop before that point, even where
        // the two label areas overlap.
        EXPECT_LT(label->x() + label->sizeHint().width(), figure->x() + figure->width() - figure->sizeHint().width())
            << label->text().toStdString();
    }
}

TEST(AboutDialog, ShowsSystemAndMemory)
{
    AboutDialog about(nullptr);
    about.show();
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Information"));
    const QString system = static_cast<QLabel *>(about.Control(AboutDialog::IdSystem))->text();
    EXPECT_TRUE(system.startsWith(QStringLiteral("Linux "))) << system.toStdString();
    // The figures differ from machine to machine, so only their endings can be checked.
    EXPECT_TRUE(static_cast<QLabel *>(about.Control(AboutDialog::IdMemory))->text().endsWith(QLatin1Char('K')));
    EXPECT_TRUE(static_cast<QLabel *>(about.Control(AboutDialog::IdResources))->text().endsWith(QStringLiteral(" %")));
}

TEST(AboutDialog, AnimationRunsThroughTheEightIconsInALoop)
{
    AboutDialog about(nullptr);
    about.show();
    // An icon that failed to load stops the test here, before the image comparisons below; the
    // message gives its number, from 2000 up.
    for (int frame = 0; frame < AboutDialog::FrameCount; ++frame)
        ASSERT_FALSE(about.Icon(frame).isNull()) << 2000 + frame;
    EXPECT_NE(about.Icon(0).toImage(), about.Icon(4).toImage());
    // -1 stands for no icon shown yet, so that the first Tick() leads to frame 0.
    EXPECT_EQ(about.ShownFrame(), -1);

    QList<int> shown;
    // Nine steps for eight icons: the ninth shows the return from frame 7 to 0.
    for (int step = 0; step < 9; ++step) {
        about.Tick();
        shown << about.ShownFrame();
    }
    EXPECT_EQ(shown, QList<int>({0, 1, 2, 3, 4, 5, 6, 7, 0}));

    about.Tick(); // icon 2001, different from 2000 at the disc's centre
    // The grab covers the whole dialog, so a point in the icon is found at IconPosition plus its
    // place in the icon. Two points are compared, the centre and one 10 pixels to its right.
    const QImage picture = about.grab().toImage();
    const QImage icon = about.Icon(1).toImage();
    const QPoint centre(16, 16);
    EXPECT_EQ(picture.pixel(AboutDialog::IconPosition + centre), icon.pixel(centre));
    EXPECT_EQ(picture.pixel(AboutDialog::IconPosition + QPoint(26, 16)), icon.pixel(26, 16));
}

TEST(AboutDialog, TimerRunsTheAnimationWhileOpen)
{
    AboutDialog about(nullptr);
    about.show();
    // qWaitFor processes events while it waits, so the frame moves without a Tick() from the test.
    // Frame 1 is asked for because reaching it from -1 takes more than one step.
    EXPECT_TRUE(QTest::qWaitFor([&about] { return about.ShownFrame() >= 1; }));
}

TEST(AboutDialog, BothButtonsClose)
{
    // Each id gets a new dialog, since the click closes it; the result must be the id of the
    // button that was clicked.
    for (int id : {1, 2}) {
        AboutDialog about(nullptr);
        about.show();
        about.Button(id)->click();
        EXPECT_FALSE(about.isVisible()) << id;
        EXPECT_EQ(about.result(), id);
    }
}
}

// The about box has no help button; F1 there asks for the help index (the
// topic 0), as in any window without a topic of its own, and the help book
// the frame connects opens its index page.
TEST(AboutDialog, F1OpensTheHelpIndex)
{
    const QString index = QCoreApplication::applicationDirPath() + QStringLiteral("/help/index.html");
    HelpBook help(index);
    AboutDialog dialog(nullptr);
    std::vector<int> asked;
    QObject::connect(&dialog, &BaseDialog::HelpRequested, [&](int context) {
        asked.push_back(context);
        help.ShowTopic(context);
    });
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    // Without an active window focusWidget() can be null, and the key press below would have no
    // receiver.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    // Exactly one request is expected, so a key press handled twice would fail here too.
    EXPECT_EQ(asked, std::vector<int>{0});
    // Stops the test before the viewer pointer is used below.
    ASSERT_NE(help.Viewer(), nullptr);
    EXPECT_TRUE(help.Viewer()->isVisible());
    EXPECT_EQ(help.Viewer()->CurrentPage().fileName(), QStringLiteral("index.html"));
    // Asking for help must leave the about box open.
    EXPECT_TRUE(dialog.isVisible());
    help.Show(HelpCommand::Quit);
}
