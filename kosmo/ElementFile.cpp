// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/ElementFile.h"

#include "elementstore/ElementStore.h"
#include "text/Phrase.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>

namespace {

std::string Folded(const std::string &text)
{
    std::string folded;
    // tolower is undefined for negative values other than EOF, so bytes above 127 must pass
    // through unsigned char first.
    for (char c : text)
        folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// The number is compared as unpadded decimal text: catalog number 5 matches "5" but not "00005".
bool Named(const ElementSet &set, const std::string &name)
{
    return Folded(set.Name) == Folded(name) || std::to_string(set.CatalogNumber) == name;
}

}

std::optional<std::vector<ElementSet>> ChosenElementSets(const KosmoArguments &a)
{
    const InterfaceLanguage language = a.Language;
    const std::optional<ElementSetList> list = ElementStore::Read(a.Tle);
    if (!list) {
        std::fprintf(stderr, Phrase(language, "kosmo: %s kann nicht gelesen werden\n", "kosmo: cannot read %s\n"),
                     a.Tle.c_str());
        return std::nullopt;
    }
    if (list->Sets.empty()) {
        std::fprintf(stderr, Phrase(language, "kosmo: %s enthält keine Bahnelemente\n", "kosmo: %s holds no element sets\n"),
                     a.Tle.c_str());
        return std::nullopt;
    }
    // Without a name the sets stay as read, so several of one satellite are all passed on.
    if (a.Name.empty())
        return list->Sets;
    const ElementSet *newest = nullptr;
    for (const ElementSet &set : list->Sets) {
        // The strict comparison keeps the earlier entry on a tie: with matching epochs 2460000.5,
        // 2460002.5 and 2460002.5 the second is chosen.
        if (Named(set, a.Name) && (!newest || set.EpochJulianDate > newest->EpochJulianDate))
            newest = &set;
    }
    if (!newest) {
        std::fprintf(stderr, Phrase(language, "kosmo: %s enthält keinen Satelliten namens %s\n",
                                    "kosmo: %s holds no satellite named %s\n"),
                     a.Tle.c_str(), a.Name.c_str());
        return std::nullopt;
    }
    // newest points into list, which ends with this function, so the set is copied out.
    return std::vector<ElementSet>{*newest};
}
