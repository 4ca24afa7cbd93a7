#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes SATELLIT.DAT, the satellite list, from the DVB-S scan tables.

The scan tables (Debian package dtv-scan-tables) hold one file per
broadcast satellite under /usr/share/dvb/dvb-s/, named after the satellite
and its orbital position, e.g. "Astra-1KR-19.2E", "Hotbird-13.0E",
"Thor-5-0.8W". This script reads only those names, repairs them by the
rules below, groups the satellites of one family at one orbital position
into one line ("Astra 1KR/1L/1M/1N" at 19.2 degrees east) and writes

    name TAB longitude

per line, the longitude in decimal degrees west positive and east negative,
the lines ordered from east to west along the arc (180 E first), in
Windows-1252 with CR LF line ends and without comment lines.

The repair rules, in this order:
1. Spelling: the families' spellings of the tables are unified (FAMILIES),
   names the tables ran together are split and their lost letters put back
   (JOINED), "+" separates two satellites like "/".
2. One satellite once per slot: a member that equals another once dashes
   and blanks are dropped ("10-02", "1002") or is the first words of another
   ("18" of "18 Vantage") is left out; so is a name already inside a joint
   name at the slot ("Galaxy 23" beside "EchoStar 9/Galaxy 23"), and a table
   of a family alone ("Astra-19.2E") where members of that family stand
   within SAME_SLOT degrees.
3. Renamed fleets: the tables of a family under its former name are left out
   where the family's new name has a satellite within SAME_SLOT (RENAMED).
4. One position per satellite: a satellite still listed at several positions
   keeps one, chosen in this order: a position no other satellite holds, the
   tables' newer spelling (a dash after the family), a position with tenths
   of a degree, the westernmost.

Usage: make_satellit_dat.py [SCAN_TABLE_FOLDER [OUTPUT]]
"""
import collections
import os
import re
import sys

NAME_LENGTH = 30
SAME_SLOT = 0.5  # degrees: positions this close are one orbital slot
FILE_NAME = re.compile(r"^(?P<base>.+?)[-_]?(?P<degrees>\d+(?:\.\d+)?)(?P<side>[EW])$")
# The family is the name up to its first dash or digit ("Astra" of
# "Astra-1KR", "Hotbird" of "Hotbird-13B"), the rest names the member.
# Two names joined by "/" before any digit are one family of two names
# ("TürkmenÄlem/MonacoSat").
FAMILY = re.compile(r"^(?P<family>[^\W\d_]+(?:/[^\W\d_]+)?)-?(?P<member>.*)$")
# Families by the spelling of the tables, in lower case.
FAMILIES = {
    "intel": "Intelsat", "intelsat": "Intelsat", "trksat": "Türksat", "turksat": "Türksat",
    "brasilsat": "BrasilSat", "asiasat": "AsiaSat", "jcsat": "JCSAT", "echostar": "EchoStar",
    "g": "GSAT",
}
# Table names run together and missing letters, as the satellites are named.
JOINED = {"TurkmenlemMonacoSat": "TürkmenÄlem/MonacoSat", "G-Sat": "G"}
# Former family names of fleets that were renamed, and their new ones.
RENAMED = {"satmex": "eutelsat", "sirius": "astra", "pas": "intelsat", "brasilsat": "star"}
# Families whose name has two words in the tables ("Star-One-C1").
TWO_WORD_FAMILIES = {"star": "Star One"}


class Table:
    """One scan table: the satellite (or satellites) it is named after."""

    def __init__(self, file_name, longitude, family, members, dashed):
        self.file_name = file_name
        self.longitude = longitude
        self.family = family
        self.members = members
        self.dashed = dashed

    @property
    def key(self):
        return self.family.lower()


def parse(file_name):
    """The Table of one scan table file, or None for another name."""
    match = FILE_NAME.match(file_name)
    if not match:
        return None
    degrees = float(match["degrees"])
    longitude = degrees if match["side"] == "W" else -degrees
    base = re.sub(r"_C$", "", match["base"])  # the C-band table of the same satellite
    for joined, name in JOINED.items():
        base = base.replace(joined, name)
    # "ExpressAM1" is "Express-AM1"; "AsiaSat-6Thaicom-7" names two satellites.
    base = re.sub(r"([a-z])([A-Z]+\d)", r"\1-\2", base)
    base = re.sub(r"(\d)([A-Z][a-z]+|[A-Z]{3,})", r"\1/\2", base)
    parts = FAMILY.match(base)
    if not parts:
        return None
    family = FAMILIES.get(parts["family"].lower(), parts["family"])
    member = parts["member"].strip("-_")
    two_words = TWO_WORD_FAMILIES.get(family.lower())
    if two_words and member.lower().startswith(two_words.split()[1].lower()):
        family, member = two_words, member[len(two_words.split()[1]):].strip("-_")
    dashed = file_name[len(parts["family"])] == "-" if len(file_name) > len(parts["family"]) else False
    members = {re.sub(r"-(?!\d)|(?<!\d)-", " ", m).strip() for m in re.split(r"[/+]", member)}
    return Table(file_name, longitude, family, {m for m in members if m}, dashed)


def natural_key(text):
    return [int(piece) if piece.isdigit() else piece.lower() for piece in re.split(r"(\d+)", text)]


def same_satellite(short, long):
    """Whether member `short` names the satellite `long` names."""
    if short.replace("-", "").replace(" ", "").lower() == long.replace("-", "").replace(" ", "").lower():
        return True
    return long.lower().startswith(short.lower() + " ")


def distinct_members(members):
    kept = sorted(members, key=lambda m: (-len(m), natural_key(m)))
    result = []
    for member in kept:
        if not any(same_satellite(member, other) for other in result):
            result.append(member)
    return sorted(result, key=natural_key)


def near(a, b):
    return abs(a - b) <= SAME_SLOT + 1e-9


def drop_renamed(tables):
    """Rule 3: a former name's tables where the new name stands."""
    return [t for t in tables
            if not (t.key in RENAMED
                    and any(o.key.split()[0] == RENAMED[t.key] and near(o.longitude, t.longitude)
                            for o in tables))]


def drop_family_alone(tables):
    """Rule 2, last part: a family's table without member beside its members."""
    return [t for t in tables
            if t.members or not any(o.members and o.key == t.key and near(o.longitude, t.longitude)
                                    for o in tables)]


def slots(tables):
    """The satellites of each family at each position: {(longitude, family): members}."""
    groups = collections.defaultdict(set)
    for table in tables:
        groups[(table.longitude, table.family)] |= table.members
    return {slot: distinct_members(members) for slot, members in groups.items()}


def satellites_of(tables, groups):
    """Where each satellite (family and member) is listed: {name: [longitudes]}."""
    places = collections.defaultdict(set)
    for (longitude, family), members in groups.items():
        for member in members:
            places[(family.lower(), member.lower())].add(longitude)
    return places


def choose_position(name, longitudes, groups, tables):
    """Rule 4: the one position a satellite listed at several keeps."""
    family, member = name

    def shared(longitude):
        return sum(len(m) or 1 for (l, _), m in groups.items() if l == longitude) > 1

    def newer_spelling(longitude):
        return any(t.dashed for t in tables if t.longitude == longitude and t.key == family
                   and any(m.lower() == member for m in t.members))

    return min(longitudes, key=lambda l: (shared(l), not newer_spelling(l), float(l).is_integer(), -l))


def joint_names(groups):
    """The names inside joint lines ("EchoStar 9/Galaxy 23"): {longitude: {(family, member)}}."""
    inside = collections.defaultdict(set)
    for (longitude, family), members in groups.items():
        for member in members:
            words = member.split(" ")
            if len(words) > 1 and words[0][:1].isalpha() and words[0] not in ("West", "Vantage"):
                inside[longitude].add((words[0].lower(), " ".join(words[1:]).lower()))
    return inside


def repaired_groups(tables):
    tables = drop_family_alone(drop_renamed(tables))
    groups = slots(tables)
    family_alone = {slot for slot, members in groups.items() if not members}
    # A satellite already named inside a joint name at its slot.
    inside = joint_names(groups)
    for (longitude, family), members in list(groups.items()):
        groups[(longitude, family)] = [m for m in members if (family.lower(), m.lower()) not in inside[longitude]]
    # One position per satellite.
    for name, longitudes in satellites_of(tables, groups).items():
        if len(longitudes) < 2:
            continue
        keep = choose_position(name, longitudes, groups, tables)
        for (longitude, family), members in groups.items():
            if longitude != keep and family.lower() == name[0]:
                groups[(longitude, family)] = [m for m in members if m.lower() != name[1]]
    return {slot: members for slot, members in groups.items() if members or slot in family_alone}


def line_name(family, members):
    names = list(members)
    # Words every member starts with belong to the family ("Hispasat 30W" of
    # "Hispasat 30W 4" and "Hispasat 30W 5").
    while names and all(len(n.split(" ")) > 1 for n in names) and len({n.split(" ")[0] for n in names}) == 1:
        family += " " + names[0].split(" ")[0]
        names = [n.split(" ", 1)[1] for n in names]
    while names:
        name = family + " " + "/".join(names)
        if len(name) <= NAME_LENGTH:
            return name
        names.pop()
    return family[:NAME_LENGTH]


def satellite_lines(folder):
    tables = [t for t in (parse(name) for name in os.listdir(folder)) if t is not None]
    lines = [(longitude, line_name(family, members)) for (longitude, family), members in repaired_groups(tables).items()]
    lines.sort(key=lambda line: (line[0], line[1].lower()))
    return ["%s\t%.1f" % (name, longitude) for longitude, name in lines]


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/dvb/dvb-s"
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                "SATELLIT.DAT")
    text = "".join(line + "\r\n" for line in satellite_lines(folder))
    with open(output, "wb") as file:
        file.write(text.encode("cp1252"))


if __name__ == "__main__":
    main()
