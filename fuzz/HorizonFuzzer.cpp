// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A horizon profile file: any bytes give a profile or a refusal naming a
// line of the text; a profile holds valid points, its altitude is finite
// and within the points' range all round, and written again it reads back
// as the same points.
#include "fuzz/FuzzInput.h"

#include "horizon/HorizonText.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const HorizonTextResult read = ReadHorizonText(std::string_view(reinterpret_cast<const char *>(data), size));
    if (!read.Profile) {
        FUZZ_REQUIRE(read.Error != HorizonTextError::None && read.Line >= 1);
        return 0;
    }
    const HorizonProfile &profile = *read.Profile;
    FUZZ_REQUIRE(HorizonProfile::ValidPoints(profile.Points()));
    for (double azimuth = -10; azimuth < 370; azimuth += 7.3) {
        const double altitude = profile.AltitudeAt(azimuth);
        FUZZ_REQUIRE(std::isfinite(altitude) && altitude >= -90 && altitude <= 90);
    }
    const HorizonTextResult again = ReadHorizonText(HorizonTextOf(profile));
    FUZZ_REQUIRE(again.Profile && again.Profile->Points() == profile.Points());
    HorizonProfile raised = profile;
    if (raised.AddObstacle(5, 20, profile.Flat() ? 10 : profile.Points().front().Azimuth, 200))
        FUZZ_REQUIRE(HorizonProfile::ValidPoints(raised.Points()));
    return 0;
}
