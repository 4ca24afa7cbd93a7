#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The longitudes of `kosmo sat-update` against an SGP4 propagation.

Propagates the element sets of orbits/tests/data/geo-elements.tle with
Debian's python3-sgp4 (the reference implementation of the SGP4/SDP4
model) to moments from a day before the epoch to 90 days after it, takes
the longitude of the point beneath each object (true equator and Greenwich
mean sidereal time of the model's TEME frame) and compares it with the list
kosmo writes for the same moment. Prints rms and maximum; fails beyond
0.01 degree and the list's rounding to two decimals.
Usage: kosmo_sat_longitudes.py KOSMO ELEMENT_FILE
"""
import math
import subprocess
import sys

from sgp4.api import Satrec, jday
from sgp4.propagation import gstime

TOLERANCE = 0.015  # degrees
# (day, month, year, hours UTC) around the epoch 15.3.2025 06:00.
MOMENTS = [(14, 3, 2025, 6.0), (15, 3, 2025, 6.0), (15, 3, 2025, 18.5), (16, 3, 2025, 6.0), (18, 3, 2025, 0.0),
           (22, 3, 2025, 12.0), (29, 3, 2025, 6.0), (14, 4, 2025, 6.0), (13, 6, 2025, 6.0)]
IN_SERVICE = {"ASTRA 1KR", "HOTBIRD 13G", "THOR 7", "INTELSAT 901 (IS-901)", "EUTELSAT 36D", "GALAXY 19",
              "ANIK F3", "EXPRESS AMU1", "SES 1"}


def element_sets(path):
    lines = [line.rstrip() for line in open(path) if line.strip()]
    return {lines[i]: Satrec.twoline2rv(lines[i + 1], lines[i + 2]) for i in range(0, len(lines), 3)}


def sgp4_longitude_west(satellite, day, month, year, hours):
    jd, fraction = jday(year, month, day, int(hours), round(hours % 1 * 60), 0)
    error, position, _ = satellite.sgp4(jd, fraction)
    assert error == 0, error
    east = math.degrees(math.atan2(position[1], position[0]) - gstime(jd + fraction))
    return -((east + 180) % 360 - 180)


def kosmo_list(kosmo, elements, day, month, year, hours):
    time = "%d:%02d" % (int(hours), round(hours % 1 * 60))
    result = subprocess.run([kosmo, "sat-update", "--from", elements, "--date", "%d.%d.%d" % (day, month, year),
                             "--time", time], capture_output=True, check=True)
    text = result.stdout.decode("cp1252")
    assert text.endswith("\r\n") and "\n" not in text.replace("\r\n", ""), "CR LF line ends"
    entries = [line.split("\t") for line in text.split("\r\n")[:-1]]
    longitudes = [float(longitude) for _, longitude in entries]
    assert longitudes == sorted(longitudes), "east to west"
    return {name: float(longitude) for name, longitude in entries}


def main():
    kosmo, elements = sys.argv[1], sys.argv[2]
    satellites = element_sets(elements)
    differences = []
    for moment in MOMENTS:
        listed = kosmo_list(kosmo, elements, *moment)
        assert set(listed) == IN_SERVICE, sorted(listed)
        for name, longitude in listed.items():
            reference = sgp4_longitude_west(satellites[name], *moment)
            difference = (longitude - reference + 180) % 360 - 180
            differences.append(abs(difference))
            if abs(difference) > TOLERANCE:
                print("%s at %s: kosmo %.3f, SGP4 %.3f" % (name, moment, longitude, reference))
    rms = math.sqrt(sum(d * d for d in differences) / len(differences))
    print("%d longitudes: rms %.4f, max %.4f degrees" % (len(differences), rms, max(differences)))
    return 0 if max(differences) <= TOLERANCE else 1


if __name__ == "__main__":
    sys.exit(main())
