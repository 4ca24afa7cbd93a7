// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainApplication.h"
#include "app/MainFrame.h"
#include "app/ProgramState.h"
#include "calendar/CalendarCommands.h"
#include "locations/LocationCommands.h"
#include "platform/DialogLanguage.h"
#include "satellites/SatelliteCommands.h"
#include "satellites/SatelliteSelection.h"
#include "sky/SkyCommands.h"
#include "sky/SkyDialogFields.h"
#include "sunoutage/DishPointingFields.h"
#include "sunoutage/SunOutageCommands.h"
#include "sunoutage/SunOutageFields.h"

#include <QApplication>
#include <QDir>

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
    QApplication application(argc, argv);
    InstallGermanDialogTexts(application);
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
