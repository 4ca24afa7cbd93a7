// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/Sgp4Elements.h"

#include <string>
#include <vector>

// The 2006 revision's verification set: its element sets with the time span
// after column 69 of line 2, and its published states.
struct VerificationCase
{
    int CatalogNumber = 0;
    MeanElements Elements;
    double StartMinutes = 0, StopMinutes = 0, StepMinutes = 0;
};

struct PublishedState
{
    double Minutes = 0;
    double Position[3] = {0, 0, 0}; // km
    double Velocity[3] = {0, 0, 0}; // km/s
};

struct PublishedCase
{
    int CatalogNumber = 0;
    std::vector<PublishedState> States;
};

std::vector<VerificationCase> ReadVerificationCases(const std::string &path);
std::vector<PublishedCase> ReadPublishedStates(const std::string &path);

// The element lines' fields as the propagator takes them.
MeanElements ElementsFromLines(const std::string &line1, const std::string &line2);
