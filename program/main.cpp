// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MainApplication.h"
#include "app/MainFrame.h"
#include "calendar/CalendarCommands.h"
#include "locations/LocationCommands.h"
#include "platform/DialogLanguage.h"
#include "satellites/SatelliteCommands.h"
#include "sky/SkyCommands.h"
#include "sunoutage/SunOutageCommands.h"

#include <QApplication>
#include <QDir>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    InstallGermanDialogTexts(application);
    if (!MainApplication::PrepareProgram(QApplication::applicationFilePath(), QDir::currentPath()))
        return 0;
    MainApplication program(QStringLiteral("Ortolan"));
    // Every feature adds its commands and windows to the frame here.
    MainFrame &frame = *program.Frame();
    RegisterLocationCommands(frame.Handlers(), frame);
    RegisterCalendarCommands(frame.Handlers(), frame);
    RegisterSkyCommands(frame.Handlers(), frame);
    RegisterSatelliteCommands(frame.Handlers(), frame);
    RegisterSunOutageCommands(frame.Handlers(), frame);
    program.Run();
    return 0;
}
