// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The element-set reader and what the list update makes of its sets: any
// bytes give sets with their fields in range and counts of refused lines
// that fit the input; every set in geostationary service gets a finite
// longitude within -180..180, and the list text holds one line per kept set.
#include "fuzz/FuzzInput.h"

#include "orbits/ElementSet.h"
#include "orbits/GeostationaryOrbit.h"
#include "orbits/SatelliteListUpdate.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const ElementSetList list = ReadElementSets(text);
    const std::size_t lines = std::count(text.begin(), text.end(), '\n') + std::count(text.begin(), text.end(), '\r') + 1;
    FUZZ_REQUIRE(list.Sets.size() * 2 + std::size_t(list.BadChecksum) * 2 + std::size_t(list.BadFormat) <= lines);
    for (const ElementSet &set : list.Sets) {
        FUZZ_REQUIRE(!set.Name.empty() && set.Name.size() <= 24 + 6);
        FUZZ_REQUIRE(set.Eccentricity >= 0 && set.Eccentricity < 1);
        FUZZ_REQUIRE(set.MeanMotion > 0 && std::isfinite(set.EpochJulianDate));
        if (GeostationaryOrbit::InService(set)) {
            // A day before the epoch to a month after it.
            for (double days : {-1.0, 0.0, 30.0}) {
                const std::optional<double> longitude = GeostationaryOrbit::Longitude(set, set.EpochJulianDate + days);
                FUZZ_REQUIRE(!longitude || (std::isfinite(*longitude) && *longitude > -180 && *longitude <= 180));
            }
        }
    }
    const SatelliteListUpdate update = SatelliteListUpdate::Make(list, 2460749.75, {});
    const std::string file = SatelliteFileText(update.Entries);
    FUZZ_REQUIRE(std::size_t(std::count(file.begin(), file.end(), '\n')) == update.Entries.size());
    for (char c : file)
        FUZZ_REQUIRE(c == '\t' || c == '\r' || c == '\n' || (c >= ' ' && c <= '~'));
    return 0;
}
