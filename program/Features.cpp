// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/Features.h"

#include "app/MainFrame.h"
#include "calendar/CalendarCommands.h"
#include "locations/LocationCommands.h"
#include "satellites/SatelliteCommands.h"
#include "sky/SkyCommands.h"
#include "dishsetup/InstallerCommands.h"
#include "dishsetup/SunOutageCommands.h"
#include "satpasses/PassCommands.h"
#include "horizonsetup/HorizonCommands.h"

// Hands the frame's command handlers to one feature after another, together with the records that
// feature works on. A record passed to several features is one shared object: the satellite
// selection goes to the satellite, sun outage, installer and horizon commands, the sky dialog's
// fields and the chart layers to the sky and the satellite commands. The records go by reference
// from `records`, so they must outlive the frame; main declares them before the application for
// that.
void RegisterFeatures(MainFrame &frame, FeatureRecords &records)
{
    RegisterLocationCommands(frame.Handlers(), frame);
    RegisterCalendarCommands(frame.Handlers(), frame);
    RegisterSkyCommands(frame.Handlers(), frame, records.CurrentSkyDialogFields, records.CurrentChartLayers,
                        records.StarMapCatalogue);
    RegisterSatelliteCommands(frame.Handlers(), frame, records.CurrentSkyDialogFields,
                              records.CurrentSatelliteSelection, records.CurrentChartLayers);
    RegisterSunOutageCommands(frame.Handlers(), frame, records.CurrentSunOutageFields,
                              records.CurrentDishPointingFields, records.CurrentSatelliteSelection);
    RegisterPassCommands(frame.Handlers(), frame, records.CurrentPassDialogFields);
    RegisterInstallerCommands(frame.Handlers(), frame, records.CurrentMotorFields, records.CurrentMultifeedFields,
                              records.CurrentSatelliteSelection);
    RegisterHorizonCommands(frame.Handlers(), frame, records.CurrentSatelliteSelection);
}
