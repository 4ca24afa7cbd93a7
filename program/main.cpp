// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageChoice.h"
#include "app/MainApplication.h"
#include "app/MainFrame.h"
#include "app/ProgramPaths.h"
#include "app/ProgramState.h"
#include "calendar/CalendarCommands.h"
#include "locations/LocationCommands.h"
#include "platform/InterfaceTranslations.h"
#include "satellites/SatelliteCommands.h"
#include "satellites/SatelliteSelection.h"
#include "sky/SkyCommands.h"
#include "sky/SkyDialogFields.h"
#include "sunoutage/DishPointingFields.h"
#include "sunoutage/SunOutageCommands.h"
#include "sunoutage/SunOutageFields.h"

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
// which the commands reach through their Workspace, and the records of the
// features' dialogs, handed to the features that keep them.
struct RunState
{
    ProgramState Program;
    SkyDialogFields CurrentSkyDialogFields;
    SatelliteSelection CurrentSatelliteSelection;
    SunOutageFields CurrentSunOutageFields;
    DishPointingFields CurrentDishPointingFields;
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
    // The language is chosen before any window, from the command line, the
    // settings file and the environment in this order.
    const QString settingsFile = ProgramPathsFor(QApplication::applicationFilePath(), QDir::currentPath()).SettingsFile;
    const InterfaceTranslations texts(
        ChosenLanguage(option.Language, SettingsLanguage(settingsFile), LanguageOfEnvironment(std::getenv)));
    RunState state;
    if (!MainApplication::PrepareProgram(state.Program, QApplication::applicationFilePath(), QDir::currentPath()))
        return 0;
    MainApplication program(state.Program, QStringLiteral("Ortolan"));
    // Every feature adds its commands and windows to the frame here.
    MainFrame &frame = *program.Frame();
    RegisterLocationCommands(frame.Handlers(), frame);
    RegisterCalendarCommands(frame.Handlers(), frame);
    RegisterSkyCommands(frame.Handlers(), frame, state.CurrentSkyDialogFields);
    RegisterSatelliteCommands(frame.Handlers(), frame, state.CurrentSkyDialogFields, state.CurrentSatelliteSelection);
    RegisterSunOutageCommands(frame.Handlers(), frame, state.CurrentSunOutageFields, state.CurrentDishPointingFields,
                              state.CurrentSatelliteSelection);
    program.Run();
    return 0;
}
