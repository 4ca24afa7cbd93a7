// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/SatelliteListUpdate.h"

#include "orbits/GeostationaryOrbit.h"
#include "text/Phrase.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>

namespace {

// The key under which names are compared, not a text to show. The cast to unsigned char is needed
// because tolower is undefined for negative values other than EOF.
std::string Folded(std::string_view name)
{
    std::string folded;
    for (char c : name)
        folded += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return folded;
}

// A name as the list file holds it: printable ASCII, never starting with
// a blank or "#" (that would make a comment line of it).
std::string FileName(std::string_view name)
{
    // Leading blanks go before the cut to NameLength, so they take no room from the name itself.
    while (!name.empty() && (name.front() == ' ' || name.front() == '\t'))
        name.remove_prefix(1);
    std::string text;
    for (char c : name.substr(0, SatelliteListUpdate::NameLength))
        text += c >= ' ' && c <= '~' ? c : '?';
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    // An empty name becomes "?", and "#1" becomes "?#1".
    if (text.empty() || text.front() == '#')
        text.insert(text.begin(), '?');
    // The "?" put in front can make a full name of 30 characters 31 long, hence the second cut.
    return text.substr(0, SatelliteListUpdate::NameLength);
}

std::string LongitudeText(double longitude)
{
    char text[32];
    // Rounding before the test for zero catches small negative values: -0.004 rounds to -0, which
    // would print as "-0.00" but is replaced by 0.0.
    const double rounded = std::round(longitude * 100) / 100;
    std::snprintf(text, sizeof text, "%.2f", rounded == 0 ? 0.0 : rounded);
    return text;
}

// One set per object: of sets with the same catalog number the one of the
// latest epoch, in the order of their first appearance.
std::vector<ElementSet> Newest(const std::vector<ElementSet> &sets)
{
    std::vector<ElementSet> newest;
    std::unordered_map<int, std::size_t> index;
    for (const ElementSet &set : sets) {
        // The map holds each object's index in `newest`. emplace changes nothing for a number
        // already there, so `found` then leads to the set kept so far, which a later epoch
        // replaces in its place; at equal epochs the first one stays.
        const auto [found, added] = index.emplace(set.CatalogNumber, newest.size());
        if (added)
            newest.push_back(set);
        else if (set.EpochJulianDate > newest[found->second].EpochJulianDate)
            newest[found->second] = set;
    }
    return newest;
}

}

SatelliteListUpdate SatelliteListUpdate::Make(const ElementSetList &elements, double julianDate,
                                              const std::vector<SatelliteListEntry> &oldList)
{
    SatelliteListUpdate update;
    SatelliteListSummary &summary = update.Summary;
    summary.Read = int(elements.Sets.size());
    summary.BadChecksum = elements.BadChecksum;
    summary.BadFormat = elements.BadFormat;
    std::unordered_map<std::string, double> before;
    // Of old entries whose names fold to the same key, emplace keeps the first, so the others play
    // no part in the comparison and are not counted as gone.
    for (const SatelliteListEntry &entry : oldList)
        before.emplace(Folded(FileName(entry.Name)), entry.Longitude);
    std::unordered_map<std::string, bool> kept;
    // The newest set is picked before the test for service: an object whose latest set fails the
    // test is dropped, even if an older set of it would pass.
    for (const ElementSet &set : Newest(elements.Sets)) {
        if (!GeostationaryOrbit::InService(set))
            continue;
        const std::optional<double> longitude = GeostationaryOrbit::Longitude(set, julianDate);
        if (!longitude)
            continue; // a set SDP4 cannot carry to the moment gives no place
        const SatelliteListEntry entry{FileName(set.Name), *longitude};
        const std::string key = Folded(entry.Name);
        const auto old = before.find(key);
        if (old == before.end())
            ++summary.New;
        else if (std::abs(std::remainder(entry.Longitude - old->second, 360.0)) > MovedBy)
            ++summary.Moved;
        // Only the keys matter here, the map serves as a set. Two objects of the same name are
        // both listed and both compared with the same old place.
        kept[key] = true;
        update.Entries.push_back(entry);
    }
    summary.Kept = int(update.Entries.size());
    // Runs after all sets are handled, as a name is gone only if none of them kept it. A satellite
    // left out above for want of a longitude counts as gone too.
    for (const auto &[name, longitude] : before)
        if (!kept.contains(name))
            ++summary.Gone;
    // East to west: from 180 degrees east (-180) to 180 degrees west.
    std::stable_sort(update.Entries.begin(), update.Entries.end(),
                     [](const SatelliteListEntry &a, const SatelliteListEntry &b) { return a.Longitude < b.Longitude; });
    return update;
}

std::string SatelliteFileText(const std::vector<SatelliteListEntry> &entries)
{
    std::string text;
    // The names go through FileName here as well, so the file's rules hold for entries that do not
    // come from Make.
    for (const SatelliteListEntry &entry : entries)
        text += FileName(entry.Name) + '\t' + LongitudeText(entry.Longitude) + "\r\n";
    return text;
}

std::string SummaryText(const SatelliteListSummary &s, InterfaceLanguage language)
{
    // Adds refused element sets and refused lines into one total; the two parts follow it in
    // brackets.
    const int refused = s.BadChecksum + s.BadFormat;
    char text[512];
    // Both languages count one satellite in the singular.
    const char *satellites = s.Read == 1 ? Phrase(language, "Satellit", "satellite")
                                         : Phrase(language, "Satelliten", "satellites");
    // The German and the English format share one argument list, so both must keep the same
    // conversions in the same order: a number, the noun, then eight numbers less one for the
    // refusals' total and its parts, all of type int.
    std::snprintf(text, sizeof text,
                  Phrase(language,
                         "Gelesen: %d %s\n"
                         "Behalten (im geostationären Dienst): %d\n"
                         "Neu: %d\n"
                         "Um mehr als 0,5° verschoben: %d\n"
                         "Nicht mehr in der Liste: %d\n"
                         "Abgelehnt: %d (falsche Prüfsumme %d, falsches Format %d)\n",
                         "Read: %d %s\n"
                         "Kept (in geostationary service): %d\n"
                         "New: %d\n"
                         "Moved by more than 0.5°: %d\n"
                         "No longer in the list: %d\n"
                         "Refused: %d (wrong checksum %d, wrong format %d)\n"),
                  s.Read, satellites, s.Kept, s.New, s.Moved, s.Gone, refused, s.BadChecksum, s.BadFormat);
    return text;
}
