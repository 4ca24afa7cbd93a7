// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteRequest.h"

#include "satellites/SatelliteSelection.h"

// Joins a sky request and the chosen satellite into one request.
SatelliteRequest MakeSatelliteRequest(const SkyRequest &sky, const SatelliteSelection &selection)
{
    SatelliteRequest request;
    // Assigning through the base reference copies the whole sky part, including fields added to
    // SkyRequest later.
    static_cast<SkyRequest &>(request) = sky;
    request.SatelliteLongitude = selection.SatelliteLongitude;
    request.SatelliteName = selection.SatelliteName.left(SatelliteRequest::NameLength);
    return request;
}
