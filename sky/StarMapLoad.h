// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ProgramPaths.h"
#include "language/InterfaceLanguage.h"
#include "starcatalogue/StarCatalogue.h"

#include <QString>

#include <optional>

// The star map's catalogue as the program reads it at start: STERNE.DAT
// from the current directory or the data folders (FindDataFile), or why
// it could not be read.
struct StarMapLoad
{
    std::optional<StarCatalogue> Catalogue;
    QString Message; // in the language asked for, naming the file; empty when read
};

StarMapLoad LoadStarMap(const DataPlaces &places, InterfaceLanguage language);
