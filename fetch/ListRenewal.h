// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/SatelliteListUpdate.h"

#include <string>
#include <string_view>

// The update of a satellite list from element sets, as the program's
// "Satellitenliste aktualisieren..." and kosmo sat-update make it. This
// header knows no Qt, so that kosmo stays a plain program around it.
namespace ListRenewal
{
// Where the list is read, written and backed up (paths in UTF-8).
struct Files
{
    std::string ReadFrom; // the list in use; empty when there is none
    std::string Target;   // where the new list goes; empty: it is not written
    std::string Backup;   // receives the content of ReadFrom before Target is replaced
    std::string ElementStore; // where the element sets read are kept (ElementStore.h); empty: not kept
};

enum class Outcome {
    Made,          // the list was made; Target was empty, so nothing was written
    Written,       // the list was made and written
    NoElementSets, // the text holds not a single element set
    NoSatellite,   // the sets name no object in geostationary service
    NotWritten,    // the list or its backup could not be written
    Doubtful,      // the list was made but not written: the element sets end in the
                   // middle of one, or the list would lose more than half of the
                   // satellites in use; written only when the caller confirms
};

struct Result
{
    Outcome Kind = Outcome::NoElementSets;
    SatelliteListUpdate Update; // the new list and its summary
    std::string Text;           // the new list file (SatelliteFileText); empty when refused
    // In the interface's language, UTF-8. NotWritten: what failed, naming
    // the file; Doubtful: what the new list lacks ("Die neue Liste enthält
    // 5 Satelliten; 214 der bisherigen fehlen darin."), the caller asks or
    // refuses after it; NoElementSets and NoSatellite: what the element sets'
    // source lacks, the words that follow its name ("enthält keine
    // Bahnelemente; ..."); otherwise empty.
    std::string Message;
    // Why the element sets could not be kept; empty when they were, or
    // when there was nothing to keep them for.
    std::string StoreMessage;
};

// Reads the element sets of `elementText`, makes the list at `julianDate`
// (UTC) against the satellites of the list at ReadFrom (none when it is
// missing or unreadable), and writes it over Target with the previous
// content of ReadFrom kept in Backup. Text without a single element set,
// or sets without a satellite in geostationary service, write nothing: the
// list in use stays. A doubtful list (Outcome::Doubtful) is written only
// with `confirmed`. Then, when the list was written or only lacked a
// satellite in geostationary service, every set read replaces the element
// store at ElementStore.
Result Renew(std::string_view elementText, const Files &files, double julianDate, bool confirmed = false);

// The Julian date (UTC) of the present moment.
double JulianDateNow();
}
