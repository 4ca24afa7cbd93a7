# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The daily swing of an inclined geostationary orbit through Debian's
python3-sgp4: half the range of elevation and azimuth over one day from a
start, sampled every ten minutes, seen from a place on WGS84. The frame is
turned to the earth by the 1982 Greenwich mean sidereal time (polar motion
neglected), the look angles are computed here.

usage: swing_oracle.py LATITUDE EAST_LONGITUDE START_JD EPOCH_JD N E I NODE ARGP M
(mean motion in revolutions a day, angles in degrees); prints
"ELEVATION_SWING AZIMUTH_SWING".
"""
import math
import sys

from sgp4.api import Satrec, WGS72

A, F = 6378.137, 1.0 / 298.257223563
DEG = math.pi / 180.0


def sidereal(jd):
    t = (jd - 2451545.0) / 36525.0
    seconds = 67310.54841 + (876600.0 * 3600.0 + 8640184.812866) * t + 0.093104 * t * t - 6.2e-6 * t ** 3
    return (seconds % 86400.0) / 240.0 * DEG


def site(lat, lon):
    e2 = F * (2.0 - F)
    n = A / math.sqrt(1.0 - e2 * math.sin(lat) ** 2)
    return (n * math.cos(lat) * math.cos(lon), n * math.cos(lat) * math.sin(lon), n * (1.0 - e2) * math.sin(lat))


def main():
    lat, lon, start, epoch, n, e, i, node, argp, m = (float(x) for x in sys.argv[1:11])
    sat = Satrec()
    sat.sgp4init(WGS72, 'i', 1, epoch - 2433281.5, 0.0, 0.0, 0.0, e, argp * DEG, i * DEG, m * DEG,
                 n * 2.0 * math.pi / 1440.0, node * DEG)
    lat, lon = lat * DEG, lon * DEG
    o = site(lat, lon)
    east = (-math.sin(lon), math.cos(lon), 0.0)
    north = (-math.sin(lat) * math.cos(lon), -math.sin(lat) * math.sin(lon), math.cos(lat))
    up = (math.cos(lat) * math.cos(lon), math.cos(lat) * math.sin(lon), math.sin(lat))
    elevations, azimuths = [], []
    for k in range(145):
        jd = start + k * 10.0 / 1440.0
        _, r, _ = sat.sgp4_tsince((jd - epoch) * 1440.0)
        g = sidereal(jd)
        fixed = (math.cos(g) * r[0] + math.sin(g) * r[1], -math.sin(g) * r[0] + math.cos(g) * r[1], r[2])
        d = [fixed[j] - o[j] for j in range(3)]
        dot = lambda a: sum(x * y for x, y in zip(a, d))
        elevations.append(math.asin(dot(up) / math.sqrt(sum(x * x for x in d))) / DEG)
        azimuths.append(math.atan2(dot(east), dot(north)) / DEG)
    first = azimuths[0]
    turned = [math.remainder(a - first, 360.0) for a in azimuths]
    print((max(elevations) - min(elevations)) / 2, (max(turned) - min(turned)) / 2)


main()
