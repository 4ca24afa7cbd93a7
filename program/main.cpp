// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageChoice.h"
#include "app/MainApplication.h"
#include "app/ProgramPaths.h"
#include "app/ProgramState.h"
#include "app/StartRequest.h"
#include "platform/DecimalPoint.h"
#include "platform/InterfaceTranslations.h"
#include "program/Features.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <optional>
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

// Answers --help and --version, or says that there is no graphical session,
// in the language the program would show, before the toolkit starts (which
// would abort without a display).
int AnswerWithoutWindow(StartRequest request, const QString &programName, std::optional<InterfaceLanguage> option)
{
    const QString programFile = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString settingsFile = LayoutFor(programFile, UserFoldersOfThisSession()).SettingsFile;
    const InterfaceLanguage language =
        ChosenLanguage(option, SettingsLanguage(settingsFile), LanguageOfEnvironment(std::getenv));
    const bool failure = request == StartRequest::NoDisplay;
    std::fputs(StartRequestText(request, programName, language).toLocal8Bit().constData(), failure ? stderr : stdout);
    return failure ? 1 : 0;
}
} // namespace

int main(int argc, char **argv)
{
    const std::vector<std::string_view> arguments(argv + 1, argv + argc);
    const QString programName = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName();
    const LanguageOption option = LanguageOptionOf(arguments);
    if (!option.Valid) {
        std::fputs(LanguageUsage(programName).toLocal8Bit().constData(), stderr);
        return 2;
    }
    const StartRequest request = StartRequestOf(arguments, std::getenv);
    if (request != StartRequest::Run)
        return AnswerWithoutWindow(request, programName, option.Language);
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
