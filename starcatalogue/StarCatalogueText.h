// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "starcatalogue/StarCatalogue.h"

#include <optional>
#include <string_view>

// What the text of a star catalogue file gives: the catalogue, or the number
// of its first line that is not a record of one (counted from 1; 0 when the
// text as a whole is no catalogue: it holds no star).
struct StarCatalogueParse
{
    std::optional<StarCatalogue> Catalogue;
    int FaultLine = 0;
};

// Reads the catalogue's text: UTF-8, LF or CR LF line ends, comment lines
// starting with "#", empty lines, and records of TAB-separated fields whose
// first field says their kind:
//   S  hipparcos  ra  dec  pmra  pmdec  vmag  bv   a star (units of CatalogueStar)
//   K  abbreviation  German  English  hip-hip hip-hip ...   a constellation
//   N  hipparcos  German  English                   a star's proper name
// Every field is checked: numbers in plain decimal notation within their
// ranges, names of 1 to 64 bytes of printable UTF-8, no Hipparcos number,
// abbreviation or name twice, a figure's and a name's stars in the
// catalogue; at most 20000 stars, 100 constellations and 200 lines a figure.
StarCatalogueParse ParseStarCatalogue(std::string_view text);
