// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/StarNames.h"

#include "sky/ChartRecords.h"

#include <array>

namespace {

// The names of the engine's catalogue rows, which the engine keeps to
// itself: its exports give a star's place but not its name.
constexpr std::array<const char *, CatalogueStarCount> Names = {
    "Polaris", "Umi 2", "Umi 3", "Umi 4", "Umi 5", "Pherkad", "Kochab", "Benetnasch", "Mizar", "Alioth",
    "Megrez", "Phekta", "Dubhe", "Merak", "Cas 1", "Cas 2", "Cas 3", "Schedir", "Caph", "Algenib", "Markab",
    "Scheat", "Cyg 1", "Deneb", "Schedir", "Cyg 4", "Albireo", "Aql 1", "Atair", "Aql 3", "Aql 4", "Aql 5",
    "Aql 6", "Lyr 1", "Lyr 2", "Lyr 3", "Lyr 4", "Wega", "Sco 1", "Sco 2", "Sco 3", "Sco 4", "Sco 5", "Sco 6",
    "Antares", "Acrab", "Sco 9", "Sco 10", "Boo 1", "Boo 2", "Boo 3", "Boo 4", "Boo 5", "Arktur", "Spica",
    "Vir 2", "Vir 3", "Vir 4", "Vir 5", "Vir 6", "Vir 7", "Cru 1", "Cru 2", "Cru 3", "Cru 4", "Denebola",
    "Leo 2", "Leo 3", "Leo 4", "Regulus", "Leo 7", "Leo 6", "Pollux", "Kastor", "Gem 3", "Gem 4", "Gem 5",
    "Gem 6", "Cma 1", "Cma 2", "Cma 3", "Sirius", "Cma 5", "Aur 1", "Aur 2", "Capella", "Aur 4", "Aur 5",
    "Berteigeuze", "Ori 2", "Ori 3", "Ori 4", "Ori 5", "Bellatrix", "Rigel", "Per 1", "Per 2", "Per 3",
    "Algenib", "Algol", "Per 6", "Alamak", "Mirach", "And 3", "Sirrah", "Cep 1", "Cep 2", "Alfrik",
    "Alderamin", "Dra 1", "Dra 2", "Dra 3", "Dra 4", "Dra 5", "Dra 6", "Hamal", "Ari 2", "Tau 1", "Elnath",
    "Alderbaran", "Tau 4", "Plejaden", "Prokyon", "Cmi 2", "",
};

}

// The row number is the position in the table, so an entry put in, removed or moved would give the
// wrong name to every star after it. Names are not unique: "Schedir" and "Algenib" each stand
// there twice, so a name cannot be turned back into a row. A row below 0 or past the end gives a
// null string and never reaches the table. The entries are read as UTF-8.
QString StarName(int row)
{
    return row >= 0 && row < CatalogueStarCount ? QString::fromUtf8(Names[std::size_t(row)]) : QString();
}
