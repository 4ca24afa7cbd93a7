// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Help.h"
#include "app/PlaceHorizon.h"
#include "app/ProgramOptions.h"
#include "app/ProgramPaths.h"
#include "app/SaveFolder.h"
#include "app/Standort.h"
#include "language/InterfaceLanguage.h"

#include <QImage>

// The records the framework keeps for the whole run. `main` owns the one
// state of the program and hands it to the frame; a feature's command
// reaches it through its Workspace.
struct ProgramState
{
    ProgramState() = default;
    ProgramState(const ProgramState &) = delete;
    ProgramState &operator=(const ProgramState &) = delete;

    // The language of the texts, chosen by `main` before anything else
    // (command line, settings file, environment); the texts that the
    // libraries without Qt make are asked for in it.
    InterfaceLanguage Language = InterfaceLanguage::German;
    ProgramPaths Paths;                  // decided at start, before any window
    ProgramOptionsRecord ProgramOptions; // read at start, written when the options dialog ends with OK
    // The location every window computes for: read from the settings file
    // when the frame starts and set by the location dialog's choice.
    Standort CurrentStandort;
    // The one world picture (WORLD.BMP, the earth in the equirectangular
    // projection) that every map window draws; loaded by the frame at start,
    // null when it could not be loaded.
    QImage WorldBitmap;
    HelpBook Help{Paths.HelpFile};
    SaveFolder SaveDialogFolder; // where the next save dialog starts
    // The current place's horizon profile, read from its file when the place
    // changes (CurrentHorizon, app/PlaceHorizon.h).
    PlaceHorizon CurrentHorizon;
};
