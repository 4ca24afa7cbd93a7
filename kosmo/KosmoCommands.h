// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "kosmo/KosmoArguments.h"

// The commands of kosmo; each prints its result on standard output.
// The rise/set list follows the region's clock day by day: a line before
// a day the clock changes on, a note after it for a time in the hour
// after the change, and in CSV a zone column when the offset changes.
void PrintList(const KosmoArguments &arguments);
void PrintSun(const KosmoArguments &arguments);
void PrintMoon(const KosmoArguments &arguments);
void PrintSatellite(const KosmoArguments &arguments);
void PrintSkew(const KosmoArguments &arguments);
void PrintOutage(const KosmoArguments &arguments);
// Reads the magnetic model from the data folder of kosmo's install, or
// beside kosmo; a model that cannot be read is named on standard error.
void PrintPoint(const KosmoArguments &arguments);
void PrintPlanets(const KosmoArguments &arguments);
