// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "starcatalogue/StarCatalogue.h"

#include <cmath>
#include <numbers>
#include <set>
#include <utility>

namespace {

constexpr double Radian = std::numbers::pi / 180.0;

// The direction of the sum of the unit vectors of the figure's stars, each
// star once; a figure without lines stays at 0, 0.
void PlaceMiddle(Constellation &constellation, const std::vector<CatalogueStar> &stars)
{
    std::set<int> members;
    for (const FigureLine &line : constellation.Lines) {
        members.insert(line.From);
        members.insert(line.To);
    }
    double x = 0.0, y = 0.0, z = 0.0;
    for (int index : members) {
        const CatalogueStar &star = stars[static_cast<std::size_t>(index)];
        const double alpha = star.RightAscension * Radian;
        const double delta = star.Declination * Radian;
        x += std::cos(delta) * std::cos(alpha);
        y += std::cos(delta) * std::sin(alpha);
        z += std::sin(delta);
    }
    if (members.empty())
        return;
    const double ra = std::atan2(y, x) / Radian;
    constellation.MiddleRightAscension = ra < 0.0 ? ra + 360.0 : ra;
    constellation.MiddleDeclination = std::atan2(z, std::hypot(x, y)) / Radian;
}

}

const std::string &Constellation::Name(InterfaceLanguage language) const
{
    return language == InterfaceLanguage::English ? EnglishName : GermanName;
}

StarCatalogue::StarCatalogue(std::vector<CatalogueStar> stars, std::vector<Constellation> constellations,
                             std::unordered_map<int, StarName> names)
    : StarList(std::move(stars)), ConstellationList(std::move(constellations)), Names(std::move(names))
{
    for (std::size_t i = 0; i < StarList.size(); ++i)
        ByHipparcos.emplace(StarList[i].Hipparcos, static_cast<int>(i));
    for (Constellation &constellation : ConstellationList)
        PlaceMiddle(constellation, StarList);
}

int StarCatalogue::IndexOf(int hipparcos) const
{
    const auto found = ByHipparcos.find(hipparcos);
    return found == ByHipparcos.end() ? -1 : found->second;
}

std::string_view StarCatalogue::NameOf(int index, InterfaceLanguage language) const
{
    const auto found = Names.find(index);
    if (found == Names.end())
        return {};
    return language == InterfaceLanguage::English ? found->second.English : found->second.German;
}
