// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// A star of the catalogue: where it stood at J2000.0 and how it moves.
struct CatalogueStar
{
    int Hipparcos = 0;                 // the number of the Hipparcos catalogue, 1 .. 120416
    double RightAscension = 0.0;       // degrees 0 .. 360, ICRS, at the epoch J2000.0
    double Declination = 0.0;          // degrees -90 .. 90
    double MotionRightAscension = 0.0; // milli-arc seconds a year, times cos(declination)
    double MotionDeclination = 0.0;    // milli-arc seconds a year
    double Magnitude = 0.0;            // visual
    double ColourIndex = 0.0;          // B-V
};

// One line of a constellation's figure, between two stars given by their
// index in the catalogue.
struct FigureLine
{
    int From = 0;
    int To = 0;
};

// A constellation: its names and the lines of its usual figure.
struct Constellation
{
    std::string Abbreviation; // "UMa"
    std::string GermanName;   // "Großer Bär"
    std::string EnglishName;  // "Ursa Major", the Latin name English texts use
    std::vector<FigureLine> Lines;
    // Where its name goes: the middle of the figure's stars (the direction
    // of the sum of their unit vectors), degrees of J2000.0 as the stars'.
    double MiddleRightAscension = 0.0;
    double MiddleDeclination = 0.0;

    const std::string &Name(InterfaceLanguage language) const;
};

// The proper name of a star in the two languages ("Beteigeuze", "Betelgeuse").
struct StarName
{
    std::string German;
    std::string English;
};

// The stars of the star map with the constellations' figures and the stars'
// names. Stars are kept in the order they were given (the shipped file
// lists the brightest first); figure lines and names refer to them by index.
class StarCatalogue
{
public:
    // Every line's stars and every name's key must be indexes of `stars`;
    // the figures' middles are worked out here.
    StarCatalogue(std::vector<CatalogueStar> stars, std::vector<Constellation> constellations,
                  std::unordered_map<int, StarName> names);

    const std::vector<CatalogueStar> &Stars() const { return StarList; }
    const std::vector<Constellation> &Constellations() const { return ConstellationList; }

    // The index of the star with this Hipparcos number; -1 when it is not
    // in the catalogue.
    int IndexOf(int hipparcos) const;

    // The proper name of the star at `index` in `language`; empty when the
    // star has none.
    std::string_view NameOf(int index, InterfaceLanguage language) const;

private:
    std::vector<CatalogueStar> StarList;
    std::vector<Constellation> ConstellationList;
    std::unordered_map<int, StarName> Names;
    std::unordered_map<int, int> ByHipparcos;
};
