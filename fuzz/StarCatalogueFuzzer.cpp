// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The star map's catalogue text: any bytes give a catalogue or the line of
// the first fault within the text; a catalogue's figure lines and names
// refer to its own stars, and every star and figure middle gets a finite
// place on the sky.
#include "fuzz/FuzzInput.h"

#include "starcatalogue/StarCatalogueText.h"
#include "starcatalogue/StarSky.h"

#include <algorithm>
#include <cmath>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const StarCatalogueParse parse = ParseStarCatalogue(text);
    const int lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    FUZZ_REQUIRE(parse.Catalogue ? parse.FaultLine == 0 : parse.FaultLine >= 0 && parse.FaultLine <= lines);
    if (!parse.Catalogue)
        return 0;
    const StarCatalogue &catalogue = *parse.Catalogue;
    const int stars = static_cast<int>(catalogue.Stars().size());
    for (const Constellation &constellation : catalogue.Constellations())
        for (const FigureLine &line : constellation.Lines)
            FUZZ_REQUIRE(line.From >= 0 && line.From < stars && line.To >= 0 && line.To < stars);
    StarSky sky(catalogue);
    sky.Compute(MomentFromLocal(1, 3, 2026, 20.0, 1.0), Observer{-10.0, 50.0});
    FUZZ_REQUIRE(sky.Stars().size() == catalogue.Stars().size());
    FUZZ_REQUIRE(sky.Middles().size() == catalogue.Constellations().size());
    for (const auto *places : {&sky.Stars(), &sky.Middles()})
        for (const SkyPoint &point : *places)
            FUZZ_REQUIRE(point.Azimuth >= 0.0F && point.Azimuth <= 360.0F && std::abs(point.Elevation) <= 90.0F);
    for (int i = 0; i < stars; ++i) {
        const std::string_view name = catalogue.NameOf(i, InterfaceLanguage::English);
        FUZZ_REQUIRE(name.size() <= 64);
    }
    return 0;
}
