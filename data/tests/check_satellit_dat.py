#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks the shipped satellite list SATELLIT.DAT.

Every line "name TAB longitude" with CR LF, readable in code page 1252, no
comment or empty line; names of at most 30 characters; longitudes plain
decimals within -180..180 and running east to west; no line name twice, no
satellite twice (the members of a line such as "Astra 1KR/1L" are the
satellites "Astra 1KR" and "Astra 1L"), and no orbital position twice with
the same family. Usage: check_satellit_dat.py SATELLIT.DAT
"""
import collections
import re
import sys

NUMBER = re.compile(r"^-?\d+(\.\d+)?$")
NAME_LENGTH = 30


def satellites(name):
    """The satellites a line names: its family with each member."""
    parts = name.split("/")
    words = parts[0].split(" ")
    family = " ".join(words[:-1])
    names = [parts[0]]
    for part in parts[1:]:
        # "EchoStar 9/Galaxy 23": a part with a name of its own.
        joint = " " in part and part[0].isalpha() and part.split(" ")[0][1:].islower()
        names.append(part if joint or not family else family + " " + part)
    return names


def main():
    data = open(sys.argv[1], "rb").read()
    failures = []
    try:
        text = data.decode("cp1252")
    except UnicodeDecodeError as error:
        print("FAILED: not code page 1252:", error)
        return 1
    if not text.endswith("\r\n") or "\n" in text.replace("\r\n", "") or "\r" in text.replace("\r\n", ""):
        failures.append("line ends other than CR LF")
    lines = text.split("\r\n")[:-1]
    seen_names = collections.Counter()
    seen_satellites = collections.defaultdict(list)
    seen_slots = collections.Counter()
    longitudes = []
    for number, line in enumerate(lines, 1):
        fields = line.split("\t")
        if len(fields) != 2 or not fields[0] or fields[0][0] in "# " or not NUMBER.match(fields[1]):
            failures.append("line %d is no satellite line: %r" % (number, line))
            continue
        name, longitude = fields[0], float(fields[1])
        if len(name) > NAME_LENGTH:
            failures.append("line %d: name longer than %d: %r" % (number, NAME_LENGTH, name))
        if not -180 <= longitude <= 180:
            failures.append("line %d: position beyond 180 degrees: %r" % (number, line))
        longitudes.append(longitude)
        seen_names[name.lower()] += 1
        for satellite in satellites(name):
            seen_satellites[satellite.lower()].append(longitude)
        seen_slots[(longitude, name.split(" ")[0].lower())] += 1
    failures += ["name twice: %s" % n for n, count in seen_names.items() if count > 1]
    failures += ["satellite at %s: %s" % (places, s) for s, places in seen_satellites.items() if len(places) > 1]
    failures += ["family twice at %s: %s" % slot for slot, count in seen_slots.items() if count > 1]
    if longitudes != sorted(longitudes):
        failures.append("not ordered from east to west")
    for expected in ("Astra 1KR/1L/1M/1N\t-19.2", "Hotbird 13B/13C/13E\t-13.0", "Thor 5/6\t0.8"):
        if expected not in lines:
            failures.append("missing: %r" % expected)
    for failure in failures:
        print("FAILED:", failure)
    print("%d lines, %d satellites" % (len(lines), len(seen_satellites)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
