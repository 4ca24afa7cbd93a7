// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainApplication.h"

#include "app/MainFrame.h"
#include "app/ProgramOptions.h"
#include "app/ProgramPaths.h"
#include "app/ProgramState.h"
#include "app/VersionCheck.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QScreen>

MainApplication::MainApplication(ProgramState &state, const QString &name)
{
    QApplication::setApplicationName(name);
    // Docks and task bars match the window to the menu entry by this name
    // (and by the window class the entry names as StartupWMClass).
    QGuiApplication::setDesktopFileName(QStringLiteral(ORTOLAN_APP_ID));
    InitMainWindow(state);
    InitInstance();
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &MainApplication::IdleAction);
}

MainApplication::~MainApplication() = default;

bool MainApplication::PrepareProgram(ProgramState &state, const QString &programFile,
                                     const QString &currentDirectory)
{
    state.Paths = ProgramPathsFor(programFile, currentDirectory);
    state.Paths.HelpFile = HelpFileInLanguage(state.Paths.HelpFile, state.Language);
    state.ProgramOptions = LoadOptions(state.Paths.SettingsFile);
    return CheckPlatformVersion();
}

void MainApplication::InitMainWindow(ProgramState &state)
{
    Main = std::make_unique<MainFrame>(state, QStringLiteral("Ortolan"));
}

void MainApplication::InitInstance()
{
    Main->show();
}

bool MainApplication::IdleAction()
{
    if (!Main || !Main->isVisible())
        return false;
    Main->UpdateCommandStates();
    return false;
}

void MainApplication::MaximizeMainWindow()
{
    // The screen's work area first: without a window manager, maximising
    // alone changes nothing.
    if (QScreen *screen = Main->screen())
        Main->setGeometry(screen->availableGeometry());
    Main->showMaximized();
}

int MainApplication::Run()
{
    MaximizeMainWindow();
    QApplication::setQuitOnLastWindowClosed(false);
    connect(Main.get(), &MainFrame::Closed, qApp, &QCoreApplication::quit);
    return QApplication::exec();
}
