// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "satellites/SatelliteSelection.h"
#include "sky/ChartLayers.h"
#include "sky/SkyDialogFields.h"
#include "starcatalogue/StarCatalogue.h"

#include <optional>
#include "dishsetup/DishPointingFields.h"
#include "dishsetup/InstallerFields.h"
#include "dishsetup/SunOutageFields.h"
#include "satpasses/PassDialogFields.h"

class MainFrame;

// The records of the features' dialogs and the sky charts' layers that
// live for the whole run, handed to the features that keep them.
struct FeatureRecords
{
    ChartLayers CurrentChartLayers;
    std::optional<StarCatalogue> StarMapCatalogue; // the charts' layers point into it
    SkyDialogFields CurrentSkyDialogFields;
    SatelliteSelection CurrentSatelliteSelection;
    SunOutageFields CurrentSunOutageFields;
    DishPointingFields CurrentDishPointingFields;
    PassDialogFields CurrentPassDialogFields;
    MotorFields CurrentMotorFields;
    MultifeedFields CurrentMultifeedFields;
};

// Every feature adds its commands and windows to the frame.
void RegisterFeatures(MainFrame &frame, FeatureRecords &records);
