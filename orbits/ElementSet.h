// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/Sgp4Elements.h"

#include <string>
#include <string_view>
#include <vector>

// One satellite's mean orbital elements from a two-line element set (the
// format every tracking program reads), with the name of its title line
// when it had one.
struct ElementSet
{
    std::string Name;        // the title line, blanks around it removed; "NORAD <number>" without one
    int CatalogNumber = 0;
    double EpochJulianDate = 0; // UTC
    double MeanMotion = 0;      // revolutions per day (Kozai's mean motion, as the sets give it)
    double Eccentricity = 0;
    double Inclination = 0;     // degrees
    double AscendingNode = 0;   // right ascension of the ascending node, degrees
    double ArgumentOfPerigee = 0; // degrees
    double MeanAnomaly = 0;     // degrees
    double Bstar = 0;           // drag term, 1/earth radii
    // The two element lines as they were read (69 columns each, without
    // their line ends), so that the sets can be written again unchanged.
    std::string Line1;
    std::string Line2;
};

// The set's mean elements as SGP4 and SDP4 take them.
MeanElements MeanElementsOf(const ElementSet &set);

// The sets as a text in the three-line format: the name, then the two lines
// as they were read, LF line ends.
std::string ElementSetText(const std::vector<ElementSet> &sets);

// The element sets of a text in the two- or three-line format: an optional
// title line (at most 24 characters are kept, "0 " in front is dropped),
// then line 1 and line 2, each of at least 69 columns with its checksum in
// column 69 (digits count their value, "-" counts one, everything else
// nothing, modulo 10). Line ends LF, CR LF or CR; blank lines are skipped.
// A line pair is refused for a wrong checksum, or for the format: a field
// that is no number where the columns need one, line numbers "1"/"2" out
// of place, catalog numbers that differ, values out of their range.
struct ElementSetList
{
    std::vector<ElementSet> Sets;
    int BadChecksum = 0; // line pairs refused for their checksum
    int BadFormat = 0;   // lines or line pairs refused for their format
};

ElementSetList ReadElementSets(std::string_view text);

// The checksum digit of a line's first 68 columns.
int ElementLineChecksum(std::string_view line);
