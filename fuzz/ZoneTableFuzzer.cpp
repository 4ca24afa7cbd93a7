// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The system's time-zone tables: any text gives rows whose names are region
// names and whose places lie on the globe.
#include "fuzz/FuzzInput.h"

#include "clock/ZoneTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const ZoneSite &site : ParseZoneTable(FuzzBytes(data, size))) {
        FUZZ_REQUIRE(!site.Name.isEmpty() && !site.Name.contains(QLatin1Char('\t'))
                     && !site.Name.contains(QLatin1String("..")));
        FUZZ_REQUIRE(site.Latitude >= -90 && site.Latitude <= 90);
        FUZZ_REQUIRE(site.LongitudeEast >= -180 && site.LongitudeEast <= 180);
    }
    return 0;
}
