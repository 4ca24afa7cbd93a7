# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Random current-style element sets through Debian's python3-sgp4.

Prints one line per propagation: the elements (as the orbits library takes
them), the minutes from epoch, python3-sgp4's error code, position (km) and
velocity (km/s) in TEME, then an observer on WGS84 and what it sees:
azimuth, elevation (degrees), range (km), range rate (km/s), and the
satellite's geodetic latitude, longitude (degrees) and height (km). The
earth-fixed frame comes from the 1982 Greenwich mean sidereal time, polar
motion neglected, computed here independently of the library.

usage: sgp4_oracle.py [COUNT [SEED]]
"""
import math
import random
import sys

from sgp4.api import Satrec, WGS72

WGS84_A = 6378.137
WGS84_F = 1.0 / 298.257223563
EARTH_ROTATION = 7.29211514670698e-5  # rad/s
DEG = math.pi / 180.0

OBSERVERS = [(48.2, 16.37, 0.2), (-33.87, 151.21, 0.05), (-0.18, -78.47, 2.85), (69.65, 18.96, 0.0)]


def gmst82(jd):
    t = (jd - 2451545.0) / 36525.0
    seconds = 67310.54841 + (876600.0 * 3600.0 + 8640184.812866) * t + 0.093104 * t * t - 6.2e-6 * t ** 3
    return math.fmod(seconds * DEG / 240.0, 2.0 * math.pi) % (2.0 * math.pi)


def teme_to_fixed(r, v, jd):
    g = gmst82(jd)
    c, s = math.cos(g), math.sin(g)
    rf = (c * r[0] + s * r[1], -s * r[0] + c * r[1], r[2])
    vr = (c * v[0] + s * v[1], -s * v[0] + c * v[1], v[2])
    vf = (vr[0] + EARTH_ROTATION * rf[1], vr[1] - EARTH_ROTATION * rf[0], vr[2])
    return rf, vf


def geodetic_to_fixed(lat, lon, h):
    e2 = WGS84_F * (2.0 - WGS84_F)
    n = WGS84_A / math.sqrt(1.0 - e2 * math.sin(lat * DEG) ** 2)
    return ((n + h) * math.cos(lat * DEG) * math.cos(lon * DEG),
            (n + h) * math.cos(lat * DEG) * math.sin(lon * DEG),
            (n * (1.0 - e2) + h) * math.sin(lat * DEG))


def fixed_to_geodetic(r):
    """Latitude by fixed-point iteration to convergence."""
    e2 = WGS84_F * (2.0 - WGS84_F)
    p = math.hypot(r[0], r[1])
    lat = math.atan2(r[2], p * (1.0 - e2))
    for _ in range(50):
        n = WGS84_A / math.sqrt(1.0 - e2 * math.sin(lat) ** 2)
        h = p / math.cos(lat) - n
        lat = math.atan2(r[2], p * (1.0 - e2 * n / (n + h)))
    n = WGS84_A / math.sqrt(1.0 - e2 * math.sin(lat) ** 2)
    h = p / math.cos(lat) - n if abs(lat) < 1.5 else r[2] / math.sin(lat) - n * (1.0 - e2)
    return lat / DEG, math.atan2(r[1], r[0]) / DEG, h


def look(observer, rf, vf):
    lat, lon = observer[0] * DEG, observer[1] * DEG
    site = geodetic_to_fixed(*observer)
    rho = [rf[k] - site[k] for k in range(3)]
    east = (-math.sin(lon), math.cos(lon), 0.0)
    north = (-math.sin(lat) * math.cos(lon), -math.sin(lat) * math.sin(lon), math.cos(lat))
    up = (math.cos(lat) * math.cos(lon), math.cos(lat) * math.sin(lon), math.sin(lat))
    dot = lambda a, b: sum(x * y for x, y in zip(a, b))
    rng = math.sqrt(dot(rho, rho))
    az = math.atan2(dot(rho, east), dot(rho, north)) / DEG % 360.0
    el = math.asin(dot(rho, up) / rng) / DEG
    return az, el, rng, dot(rho, vf) / rng


def random_elements(rng):
    """Orbits as today's catalogue holds them: low, navigation, Molniya,
    transfer and geostationary, with their usual eccentricities."""
    kind = rng.choice(["low", "low", "low", "low", "navigation", "molniya", "transfer", "geo"])
    if kind == "low":
        n, e, bstar = rng.uniform(11.5, 16.2), rng.uniform(0.0, 0.03), rng.uniform(-1e-4, 8e-4)
    elif kind == "navigation":
        n, e, bstar = rng.uniform(1.7, 2.3), rng.uniform(0.0, 0.03), rng.uniform(-1e-5, 1e-4)
    elif kind == "molniya":
        n, e, bstar = rng.uniform(1.98, 2.03), rng.uniform(0.6, 0.75), rng.uniform(-1e-4, 5e-4)
    elif kind == "transfer":
        n, e, bstar = rng.uniform(2.2, 4.5), rng.uniform(0.5, 0.73), rng.uniform(0.0, 5e-4)
    else:
        n, e, bstar = rng.uniform(0.99, 1.01), rng.uniform(0.0, 0.001), rng.uniform(-1e-5, 1e-4)
    inclination = rng.uniform(0.0, 15.0) if kind == "geo" else rng.uniform(0.0, 110.0)
    jd = 2460310.5 + rng.uniform(0.0, 800.0)
    return [jd, bstar, n, e, inclination, rng.uniform(0, 360), rng.uniform(0, 360), rng.uniform(0, 360)]


def main():
    count = int(sys.argv[1]) if len(sys.argv) > 1 else 1000
    rng = random.Random(int(sys.argv[2]) if len(sys.argv) > 2 else 20260315)
    for number in range(count):
        jd, bstar, n, e, inc, node, argp, m = elements = random_elements(rng)
        sat = Satrec()
        sat.sgp4init(WGS72, 'i', number, jd - 2433281.5, bstar, 0.0, 0.0, e, argp * DEG, inc * DEG, m * DEG,
                     n * (2.0 * math.pi) / 1440.0, node * DEG)
        observer = OBSERVERS[number % len(OBSERVERS)]
        for minutes in (0.0, rng.uniform(-1440.0, 0.0), rng.uniform(0.0, 14.0 * 1440.0)):
            error, r, v = sat.sgp4_tsince(minutes)
            if error:
                seen = (0.0,) * 7
            else:
                rf, vf = teme_to_fixed(r, v, jd + minutes / 1440.0)
                seen = look(observer, rf, vf) + fixed_to_geodetic(rf)
            print(" ".join(repr(x) for x in elements + [minutes, error] + list(r) + list(v) + list(observer)
                           + list(seen)))


main()
