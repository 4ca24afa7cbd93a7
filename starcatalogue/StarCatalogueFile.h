// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"
#include "starcatalogue/StarCatalogue.h"

#include <optional>
#include <string>

// The star map's catalogue file, looked for like the program's other data
// files (data/make_starmap.py writes it; data/README.md describes it).
inline constexpr const char *StarCatalogueFileName = "STERNE.DAT";

// A file larger than this is no star catalogue (the shipped one has 273 kB).
inline constexpr long long LargestStarCatalogue = 4 * 1024 * 1024;

// The catalogue read from a file, or why not.
struct StarCatalogueRead
{
    std::optional<StarCatalogue> Catalogue;
    std::string Message; // in the language asked for, naming the file; empty when read
};

// Reads the catalogue file at `path` as an outside file: only a regular file
// of at most LargestStarCatalogue bytes (a pipe, a device or a link to one is
// refused unopened), every record checked (ParseStarCatalogue). A missing,
// refused, unreadable or damaged file gives no catalogue and one message in
// `language` that names the file.
StarCatalogueRead ReadStarCatalogue(const std::string &path, InterfaceLanguage language);
