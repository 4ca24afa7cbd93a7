// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageChoice.h"
#include "app/MainApplication.h"
#include "app/ProgramPaths.h"
#include "app/ProgramState.h"
#include "platform/DecimalPoint.h"
#include "platform/InterfaceTranslations.h"
#include "program/Features.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace
{
// Everything the program keeps for the whole run: the framework's records,
// which the commands reach through their Workspace, and the features'.
struct RunState
{
    ProgramState Program;
    FeatureRecords Features;
};
} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const LanguageOption option = LanguageOptionOf(arguments);
    if (!option.Valid) {
        std::fputs(LanguageUsage(QFileInfo(QString::fromLocal8Bit(argv[0])).fileName()).toLocal8Bit().constData(),
                   stderr);
        return 2;
    }
    QApplication application(argc, argv);
    KeepDecimalPoint();
    // The language is chosen before any window, from the command line, the
    // settings file and the environment in this order.
    const QString settingsFile = ProgramPathsFor(QApplication::applicationFilePath(), QDir::currentPath()).SettingsFile;
    RunState state;
    state.Program.Language =
        ChosenLanguage(option.Language, SettingsLanguage(settingsFile), LanguageOfEnvironment(std::getenv));
    const InterfaceTranslations texts(state.Program.Language);
    if (!MainApplication::PrepareProgram(state.Program, QApplication::applicationFilePath(), QDir::currentPath()))
        return 0;
    MainApplication program(state.Program, QStringLiteral("Ortolan"));
    RegisterFeatures(*program.Frame(), state.Features);
    program.Run();
    return 0;
}
