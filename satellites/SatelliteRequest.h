// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sky/SkyRequest.h"

#include <QString>

struct SatelliteSelection;

// What a satellite sky window shows: a place and moment as for the sky
// window, and the satellite.
struct SatelliteRequest : SkyRequest
{
    static constexpr int NameLength = 30;

    double SatelliteLongitude = 0.0; // degrees, west positive
    QString SatelliteName;           // at most NameLength characters
};

// The request for `sky` and the chosen satellite, its name cut to 30.
SatelliteRequest MakeSatelliteRequest(const SkyRequest &sky, const SatelliteSelection &selection);
