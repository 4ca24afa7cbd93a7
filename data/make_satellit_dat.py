#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes SATELLIT.DAT, the satellite list, from the DVB-S scan tables.

The scan tables (Debian package dtv-scan-tables) hold one file per
broadcast satellite under /usr/share/dvb/dvb-s/, named after the satellite
and its orbital position, e.g. "Astra-1KR-19.2E", "Hotbird-13.0E",
"Thor-5-0.8W". This script reads only those names: it groups the
satellites of one family at one orbital position into one line
("Astra 1KR/1L/1M/1N" at 19.2 degrees east) and writes

    name TAB longitude

per line, the longitude in decimal degrees west positive and east negative,
the lines ordered from east to west along the arc (180 E first), in
Windows-1252 with CR LF line ends and without comment lines.

Usage: make_satellit_dat.py [SCAN_TABLE_FOLDER [OUTPUT]]
"""
import os
import re
import sys

NAME_LENGTH = 30
FILE_NAME = re.compile(r"^(?P<base>.+?)[-_]?(?P<degrees>\d+(?:\.\d+)?)(?P<side>[EW])$")
# The family is the name up to its first dash or digit ("Astra" of
# "Astra-1KR", "Hotbird" of "Hotbird-13B"), the rest names the member.
FAMILY = re.compile(r"^(?P<family>[A-Za-z]+)-?(?P<member>.*)$")
# Families some tables spell short.
FAMILY_NAMES = {"intel": "Intelsat"}


def parse(file_name):
    """(longitude west positive, family, member) of one scan table file."""
    match = FILE_NAME.match(file_name)
    if not match:
        return None
    degrees = float(match["degrees"])
    longitude = degrees if match["side"] == "W" else -degrees
    base = re.sub(r"_C$", "", match["base"])  # the C-band table of the same satellite
    # "ExpressAM1" is "Express-AM1"; "AsiaSat-6Thaicom-7" names two satellites.
    base = re.sub(r"([a-z])([A-Z]+\d)", r"\1-\2", base)
    base = re.sub(r"(\d)([A-Z][a-z]+|[A-Z]{3,})", r"\1/\2", base)
    parts = FAMILY.match(base)
    if not parts:
        return None
    return longitude, parts["family"], parts["member"].strip("-_")


def family_key(family):
    return FAMILY_NAMES.get(family.lower(), family).lower()


def natural_key(text):
    return [int(piece) if piece.isdigit() else piece.lower() for piece in re.split(r"(\d+)", text)]


def line_name(spellings, members):
    family = FAMILY_NAMES.get(min(spellings).lower(), min(spellings))
    # A dash between digits belongs to the name ("10-02"); others read as blanks.
    names = {re.sub(r"-(?!\d)|(?<!\d)-", " ", part) for m in members for part in m.split("/") if part}
    names = sorted(names, key=natural_key)
    # Words every member starts with belong to the family ("Star One" of
    # "Star One C2" and "Star One C4").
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
    groups = {}
    for file_name in os.listdir(folder):
        parsed = parse(file_name)
        if parsed is None:
            continue
        longitude, family, member = parsed
        spellings, members = groups.setdefault((longitude, family_key(family)), (set(), set()))
        spellings.add(family)
        members.add(member)
    lines = []
    for (longitude, _), (spellings, members) in groups.items():
        lines.append((longitude, line_name(spellings, members)))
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
