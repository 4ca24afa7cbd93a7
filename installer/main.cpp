// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/InstallMainWindow.h"
#include "installer/InstallerTexts.h"
#include "installer/MessageBoxSink.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace
{
// The texts are chosen before the application exists, so that the message
// of a missing display is in the same language as the windows.
void ReportNoDisplay(const InstallerTexts &texts)
{
    std::fputs(texts.NoDisplayMessage().toUtf8().constData(), stderr);
}

// Without any display Qt could not open a window at all.
bool DisplayNamed()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
           || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// A named display that cannot be opened ends in Qt's fatal message while the
// application object is made: the installer says so in its own words and
// fails instead of aborting. Other messages go to standard error as Qt
// writes them.
void HandleStartMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        return;
    }
    // A message handler keeps no state: the texts are chosen again from
    // the environment that chose main's.
    ReportNoDisplay(InstallerTexts(InstallerTexts::OfEnvironment()));
    std::_Exit(EXIT_FAILURE);
}
} // namespace

int main(int argc, char **argv)
{
    InstallerTexts texts(InstallerTexts::OfEnvironment());
    if (!DisplayNamed()) {
        ReportNoDisplay(texts);
        return EXIT_FAILURE;
    }
    const QtMessageHandler qtHandler = qInstallMessageHandler(HandleStartMessage);
    QApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
    texts.Install();
    MessageBoxSink messages;
    const QString ownDir = QCoreApplication::applicationDirPath();
    const std::optional<InstallScript> script = InstallScript::Load(ownDir, messages);
    if (!script)
        return 0;
    InstallMainWindow window(*script, InstallState::ForUser(ownDir), XdgPlaces::FromEnvironment(), messages);
    messages.SetParent(&window);
    window.Start();
    return application.exec();
}
