// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/tests/ShellFixture.h"

#include "app/Commands.h"
#include "app/FatalError.h"
#include "app/MainApplication.h"
#include "app/MainClient.h"
#include "app/MainFrame.h"
#include "app/ProgramOptions.h"
#include "app/ProgramPaths.h"
#include "app/StatusWindow.h"
#include "app/StringTable.h"
#include "app/VersionCheck.h"
#include "app/WorldBitmap.h"
#include "app/Standort.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QCoreApplication>
#include <QMenuBar>

#include <algorithm>
#include <cstdio>

namespace
{
// Runs the application's start and end against a temporary settings folder: preparing the paths
// and options, building the frame, updating the commands, saving the place, and the boxes for
// fatal errors and versions. The order is PrepareProgram, then MainApplication, whose frame takes
// its first state from the options already loaded; the place is saved when MainApplication is
// destroyed. Message boxes are answered and recorded by the fixture, so no test waits for a user.
// The commands listed here need an open child window.
constexpr int ChildCommands[] = {Cmd::Save, Cmd::Print, Cmd::ArrangeIcons, Cmd::Tile, Cmd::Cascade,
                                 Cmd::CloseAll, Cmd::Copy, Cmd::MinimizeAll, Cmd::RestoreAll};
// Those of the commands above that are also checked as toolbar buttons; menu and toolbar must
// agree.
constexpr int ChildButtons[] = {Cmd::Save, Cmd::Print, Cmd::Copy};
} // namespace

using Startup = ShellTest;

TEST_F(Startup, WithoutSettingsTheFrameStartsMaximisedWithTheDefaults)
{
    // Derives the paths from the program's name and loads the settings; with no file there, the
    // defaults apply.
    ASSERT_TRUE(MainApplication::PrepareProgram(State, Folder.filePath(QStringLiteral("ortolanx")), Folder.path()));
    EXPECT_EQ(State.Paths.SettingsFile, Folder.filePath(QStringLiteral("ortolanx.ini")));
    EXPECT_EQ(State.Paths.StartDirectory, Folder.path());
    // The path just derived points into the temporary folder, while the help book of the build
    // lies beside the test program.
    State.Paths.HelpFile = QCoreApplication::applicationDirPath() + QStringLiteral("/help/index.html");

    MainApplication program(State, QStringLiteral("Ortolan"));
    program.MaximizeMainWindow();
    MainFrame *frame = program.Frame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_EQ(frame->windowTitle(), QStringLiteral("Ortolan"));
    EXPECT_EQ(QGuiApplication::desktopFileName(), QStringLiteral("org.ortolan.Ortolan"));
    EXPECT_TRUE(Messages.empty());

    QStringList titles;
    for (QAction *popup : frame->menuBar()->actions())
        titles << popup->text();
    // The & marks the access key and belongs to the text, so a moved key fails here too.
    EXPECT_EQ(titles, (QStringList{"&Datei", "&Bearbeiten", "S&tandort", "H&immel", "&Satelliten",
                                   "&Optionen", "&Fenster", "&Hilfe"}));

    EXPECT_EQ(frame->Toolbar()->GetPosition(), Toolbar::Top);
    EXPECT_TRUE(frame->IsCommandChecked(Cmd::SpeedbarTop));
    EXPECT_FALSE(frame->IsCommandChecked(Cmd::SpeedbarLeft));
    EXPECT_FALSE(frame->IsCommandChecked(Cmd::Graticule));
    EXPECT_EQ(TileValue(State.ProgramOptions), 0);
    EXPECT_EQ(State.ProgramOptions.StandortSichern, 1) << "a chosen place is kept unless the file says not";
    // Checked without running the event loop: the commands have to be disabled from the start, not
    // only after the first idle step.
    for (int id : ChildCommands)
        EXPECT_FALSE(frame->IsCommandEnabled(id)) << id;
    for (int id : ChildButtons)
        EXPECT_FALSE(frame->Toolbar()->IsButtonEnabled(id)) << id;
    // Needs a world map window, not just any child, so it is checked apart from the list.
    EXPECT_FALSE(frame->IsCommandEnabled(Cmd::Graticule));
    EXPECT_FALSE(frame->Toolbar()->IsButtonEnabled(Cmd::Graticule));
    EXPECT_TRUE(frame->IsCommandEnabled(Cmd::LocationDialog));
    EXPECT_TRUE(frame->Toolbar()->IsButtonEnabled(Cmd::HelpIndex));

    EXPECT_EQ(State.CurrentStandort.Ort, QStringLiteral("Standartvorgabe"));
    EXPECT_EQ(State.CurrentStandort.Laenge, -10.0);
    EXPECT_EQ(State.CurrentStandort.Breite, 50.0);
    EXPECT_EQ(State.CurrentStandort.Zeitzone, 1.0);
    EXPECT_EQ(frame->StatusLine()->ShownText(), LoadString(IdleTextId));
    EXPECT_TRUE(frame->RefreshTimer().isActive());
    // In milliseconds, so the timer fires every 30 seconds.
    EXPECT_EQ(frame->RefreshTimer().interval(), 30000);
}

TEST_F(Startup, OptionsAreReadBeforeTheFrameIsBuilt)
{
    // Values unlike the defaults: 2 puts the toolbar on the left, and the graticule is on. If the
    // frame were built before the file was read, it would show the toolbar at the top.
    WriteSettings("[Einstellungen]\r\nSpeedbar=2\r\nGradnetz f\xfcr Weltkarte=1\r\n"
                  "[Standort]\r\nOrt=Bonn\r\nL\xe4nge=-7.10\r\n");
    ASSERT_TRUE(MainApplication::PrepareProgram(State, Folder.filePath(QStringLiteral("ortolanx")), Folder.path()));
    MainApplication program(State, QStringLiteral("Ortolan"));
    EXPECT_EQ(program.Frame()->Toolbar()->GetPosition(), Toolbar::Left);
    EXPECT_TRUE(program.Frame()->IsCommandChecked(Cmd::SpeedbarLeft));
    EXPECT_FALSE(program.Frame()->IsCommandChecked(Cmd::SpeedbarTop));
    EXPECT_TRUE(program.Frame()->IsCommandChecked(Cmd::Graticule));
    EXPECT_EQ(State.CurrentStandort.Ort, QStringLiteral("Bonn"));
    EXPECT_DOUBLE_EQ(State.CurrentStandort.Laenge, -7.1);
}

TEST_F(Startup, ChildCommandsFollowTheOpenWindowsAtTheNextIdleMoment)
{
    MainApplication program(State, QStringLiteral("Ortolan"));
    // Maximised
    program.MaximizeMainWindow(); // as at start: room for the child's whole size
    RunEventLoop();
    MainFrame *frame = program.Frame();
    QMdiSubWindow *child = frame->OpenChild(new TestChild);
    // The child opens at the size it asks for, here 200 by 150 plus what the window frame adds.
    EXPECT_EQ(child->size(), child->sizeHint());
    // Opening a child does not enable the commands at once; the idle step does, and it runs only
    // inside the event loop.
    RunEventLoop();
    for (int id : ChildCommands)
        EXPECT_TRUE(frame->IsCommandEnabled(id)) << id;
    for (int id : ChildButtons)
        EXPECT_TRUE(frame->Toolbar()->IsButtonEnabled(id)) << id;
    // A result window is no world map.
    EXPECT_FALSE(frame->IsCommandEnabled(Cmd::Graticule));

    child->close();
    // The same holds for closing: the commands are disabled by the next idle step, not by close().
    RunEventLoop();
    EXPECT_TRUE(frame->Client()->subWindowList().isEmpty());
    for (int id : ChildCommands)
        EXPECT_FALSE(frame->IsCommandEnabled(id)) << id;
    for (int id : ChildButtons)
        EXPECT_FALSE(frame->Toolbar()->IsButtonEnabled(id)) << id;
}

TEST_F(Startup, TheLocationIsSavedAtTheEndOnlyWhenTheOptionSaysSo)
{
    for (const quint16 save : {0, 1}) {
        // Without this, a file from an earlier round could supply the text looked for.
        QFile::remove(State.Paths.SettingsFile);
        {
            // The block matters: leaving it destroys the program, which is what saves the place,
            // and only then is the file read.
            MainApplication program(State, QStringLiteral("Ortolan"));
            // Set after construction, so it is the value at the end that counts, not the one
            // loaded at the start.
            State.ProgramOptions.StandortSichern = save;
            State.CurrentStandort.Ort = QStringLiteral("Graz");
        }
        EXPECT_EQ(ReadSettings().contains("Ort=Graz"), save == 1);
    }
}

TEST_F(Startup, ARefusedFatalErrorEndsAtOnceWithItsCodeAndSavesNothing)
{
    // Starts the test program afresh for the child process instead of only forking it, since a
    // fork carries over just the calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [this] {
        // Takes over from the fixture's answerer inside the child process. What it records there
        // in memory would be lost to the parent, so it prints the box to stderr, which EXPECT_EXIT
        // compares with the pattern.
        MessageAnswerer refuse([](const MessageRequest &request) {
            std::fprintf(stderr, "[%s|%s]\n", qPrintable(request.Caption), qPrintable(request.Text));
            return MessageAnswer::No;
        });
        MainApplication program(State, QStringLiteral("Ortolan"));
        State.ProgramOptions.StandortSichern = 1;
        ReportFatalError(ErrorWorldMapNotLoaded);
    };
    // The system keeps only the low eight bits of an exit code, so -6 arrives as 256 - 6 = 250.
    // The .* stands for the umlaut, whose bytes depend on the local encoding.
    EXPECT_EXIT(run(), testing::ExitedWithCode(256 - 6),
                "\\[Schwerer Fehler bei Programmausf.*hrung\\|Weltkarte konnte nicht geladen werden\\. Weiter\\?\\]");
    EXPECT_FALSE(QFile::exists(State.Paths.SettingsFile));
}

// The question about the world map names the files it concerns: those that
// are there but no picture, else every place the map was looked for.
TEST_F(Startup, TheWorldMapQuestionNamesTheFilesTried)
{
    const QString missing = Folder.filePath(QStringLiteral("fehlt/WORLD.BMP"));
    const QString damaged = Folder.filePath(QStringLiteral("WORLD.BMP"));
    // Neither file exists, and then the failure list holds both, in the order tried.
    const QStringList places{missing, Folder.filePath(QStringLiteral("auch/WORLD.BMP"))};
    EXPECT_TRUE(LoadWorldBitmap(places).Picture.isNull());
    EXPECT_EQ(LoadWorldBitmap(places).Failed, places);
    {
        QFile file(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Begins with the two letters of a bitmap file, but no valid header follows, so the file
        // is there and still cannot be loaded.
        file.write("BM kein Bild");
    }
    // As soon as one file exists but is damaged, only that one is named; the missing one is left
    // out.
    EXPECT_EQ(LoadWorldBitmap({missing, damaged}).Failed, QStringList{damaged});
    const QString good = QCoreApplication::applicationDirPath() + QStringLiteral("/WORLD.BMP");
    // A damaged file does not end the search. The next one loads, and the failure list is then
    // empty.
    const WorldBitmapLoad loaded = LoadWorldBitmap({damaged, good});
    EXPECT_FALSE(loaded.Picture.isNull());
    EXPECT_TRUE(loaded.Failed.isEmpty());

    EXPECT_EQ(WorldBitmapFiles(State.Paths).first(), QDir(State.Paths.StartDirectory).filePath(QStringLiteral("WORLD.BMP")));
    EXPECT_TRUE(WorldBitmapFiles(State.Paths).contains(good));

    // With Yes the call returns, so that the recorded text can be checked; a refusal would end the
    // test program.
    Answer = MessageAnswer::Yes;
    ReportFatalError(ErrorWorldMapNotLoaded, {damaged});
    ASSERT_EQ(Messages.size(), 1u);
    // The files follow the question on a line of their own.
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Weltkarte konnte nicht geladen werden. Weiter?\n") + damaged);
}

TEST_F(Startup, AFatalErrorAnsweredYesGoesOn)
{
    Answer = MessageAnswer::Yes;
    // The order fixes the indexes used below: Messages[1] is the memory error and Messages[3] the
    // invalid child.
    const int codes[] = {ErrorWindowNotCreated, ErrorOutOfMemory, ErrorClientNotCreated,
                         ErrorInvalidChild, ErrorMainWindowNotCreated, ErrorWorldMapNotLoaded};
    for (int code : codes)
        ReportFatalError(code);
    ASSERT_EQ(Messages.size(), 6u);
    EXPECT_EQ(Messages[1].Text, QStringLiteral("Speicher reicht nicht, um Programm weiter auszuführen. Weiter?"));
    EXPECT_EQ(Messages[3].Text, QStringLiteral("Eines oder mehrere untergeordnete Fenster ungültig. Weiter?"));
    for (const MessageRequest &message : Messages) {
        EXPECT_EQ(message.Caption, QStringLiteral("Schwerer Fehler bei Programmausführung"));
        EXPECT_EQ(message.Buttons, MessageButtons::YesNo);
        EXPECT_EQ(message.Icon, MessageIcon::Stop);
        EXPECT_EQ(message.Owner, nullptr);
        EXPECT_LE(message.Text.size(), 81);
    }
}

TEST_F(Startup, AnOlderRunTimeGetsOnlyTheVersionBox)
{
    // Without an argument the check takes the Qt version that is running.
    EXPECT_TRUE(CheckPlatformVersion());
    EXPECT_TRUE(Messages.empty());
    EXPECT_FALSE(CheckPlatformVersion(QStringLiteral("6.0.0")));
    ASSERT_EQ(Messages.size(), 1u);
    // The box names the version the program was built with, not the older one that was found.
    EXPECT_EQ(Messages[0].Text, QStringLiteral("Dieses Programm benötigt Qt ab Version " QT_VERSION_STR));
    EXPECT_EQ(Messages[0].Caption, QStringLiteral("Ortolan"));
    EXPECT_EQ(Messages[0].Icon, MessageIcon::Stop);
    EXPECT_EQ(Messages[0].Owner, nullptr);
    // The refused check must not leave a main window behind.
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(windows.begin(), windows.end(),
                             [](QWidget *window) { return qobject_cast<MainFrame *>(window) != nullptr; }));
}

TEST(VersionCheck, TheRunTimeMustBeAtLeastTheBuildVersion)
{
    // The parts are compared as numbers: 6.10.0 is newer than 6.4.2, although as text "6.10" sorts
    // before "6.4". A higher minor number does not make up for a lower major one, as 5.15.8 shows.
    const struct
    {
        const char *RunTime, *BuiltFor;
        bool Sufficient;
    } cases[] = {{"6.4.2", "6.4.2", true}, {"6.4.1", "6.4.2", false}, {"6.10.0", "6.4.2", true},
                 {"5.15.8", "6.4.2", false}, {"7.0.0", "6.4.2", true}};
    for (const auto &c : cases)
        EXPECT_EQ(RunTimeVersionSufficient(QString::fromLatin1(c.RunTime), QString::fromLatin1(c.BuiltFor)),
                  c.Sufficient)
            << c.RunTime;
}

// The desktop's icons of an installed program are drawn from the same
// source as the window icon: at 32 pixels they are the window icon.
TEST(DesktopIcon, IsTheWindowIconAtEachSize)
{
    // Both pictures are brought to the same pixel format, since images stored in different formats
    // would not compare as equal.
    const QImage window = QImage(QStringLiteral(":/shell/icons/SONNE1ICON.bmp")).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(window.isNull());
    // The variable has to be set for the test run; without it the path starts at /resources and
    // the size check below fails.
    const QString icons = qEnvironmentVariable("ORTOLAN_SOURCE_DIR") + QStringLiteral("/resources/shell/icons/hicolor");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        // Both %2 marks take the size, so 32 gives the folder 32x32.
        const QImage icon(QStringLiteral("%1/%2x%2/apps/org.ortolan.Ortolan.png").arg(icons).arg(size));
        ASSERT_EQ(icon.size(), QSize(size, size)) << size;
        if (size == window.width()) {
            EXPECT_EQ(icon.convertToFormat(QImage::Format_RGB32), window);
        }
    }
}
