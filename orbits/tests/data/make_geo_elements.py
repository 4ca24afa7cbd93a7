#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes geo-elements.tle, the element sets of the longitude test.

Made-up objects, not the elements of real satellites: nine in geostationary
service spread over the arc (mean longitudes chosen at the epoch,
inclinations up to 4.8 degrees, eccentricities up to 0.0098), three just
outside the rule (a drifting one, an inclined one, an eccentric one) and one
in low orbit. The epoch is 15 March 2025, 06:00 UTC. Run with Debian's
python3 (it needs python3-sgp4 for the sidereal time of the epoch).
"""
import math
import os

from sgp4.propagation import gstime

EPOCH_JD = 2460749.75
EPOCH_TEXT = "25074.25000000"
OBJECTS = [
    # name, catalog number, inclination, node, eccentricity, perigee, rev/day, mean longitude (east)
    ("ASTRA 1KR", 29055, 0.05, 95.2, 0.0003, 210.0, 1.00271, 19.2),
    ("HOTBIRD 13G", 54048, 0.02, 310.4, 0.0001, 15.0, 1.00272, 13.0),
    ("THOR 7", 40613, 0.04, 80.0, 0.0002, 300.0, 1.00273, -0.8),
    ("INTELSAT 901 (IS-901)", 26824, 3.9, 72.0, 0.0004, 120.0, 1.00274, -27.5),
    ("EUTELSAT 36D", 59346, 0.1, 10.0, 0.0098, 30.0, 1.00265, 36.0),
    ("GALAXY 19", 33376, 0.01, 250.0, 0.0002, 90.0, 1.00271, -97.0),
    ("ANIK F3", 31102, 0.03, 180.0, 0.0003, 270.0, 1.00270, -118.8),
    ("EXPRESS AMU1", 41191, 4.8, 60.0, 0.0005, 0.0, 1.00275, 36.1),
    ("SES 1", 36516, 0.02, 120.0, 0.0001, 200.0, 1.00280, -101.0),
    ("DRIFTER 1", 11111, 0.5, 100.0, 0.0010, 10.0, 1.0150, 50.0),
    ("INCLINED 1", 22222, 7.5, 100.0, 0.0010, 10.0, 1.0027, 60.0),
    ("ECCENTRIC 1", 33333, 0.5, 100.0, 0.0200, 10.0, 1.0027, 70.0),
    ("ISS (ZARYA)", 25544, 51.64, 200.0, 0.0005, 100.0, 15.50, 0.0),
]


def checksum(line):
    return sum(int(c) if c.isdigit() else 1 if c == "-" else 0 for c in line) % 10


def element_set(name, number, inclination, node, eccentricity, perigee, motion, longitude):
    right_ascension = math.degrees(math.radians(longitude) + gstime(EPOCH_JD))
    anomaly = (right_ascension - node - perigee) % 360
    line1 = "1 %05dU 00000A   %s  .00000000  00000-0  00000-0 0  999" % (number, EPOCH_TEXT)
    line2 = "2 %05d %8.4f %8.4f %07d %8.4f %8.4f %11.8f%5d" % (
        number, inclination, node, round(eccentricity * 1e7), perigee, anomaly, motion, 1000)
    return [name, line1 + str(checksum(line1)), line2 + str(checksum(line2))]


def main():
    lines = [line for o in OBJECTS for line in element_set(*o)]
    with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "geo-elements.tle"), "w") as file:
        file.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
