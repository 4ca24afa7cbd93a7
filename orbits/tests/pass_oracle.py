# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The judge of the pass search: a scan second by second with Debian's
python3-sgp4 and the sun of PyEphem (python3-ephem).

usage: pass_oracle.py passes TLEFILE LAT EASTLON STARTJD DAYS MINALT
       pass_oracle.py longitudes TLEFILE DAYS...

"passes" prints one line per pass of the file's first element set: start,
culmination and end (Julian dates, UTC), culmination altitude, the azimuths
of start, culmination and end, 1 when sunlit at the start, 1 when visible
(sunlit while the observer's sun is below -6 degrees), then the moments of
entering (1) or leaving (0) the earth's shadow as pairs. The shadow is a
cylinder of the earth's equatorial radius along the sun's apparent
direction. A pass already up at the start begins there; one still up at the
end ends there. "longitudes" prints, for every set and every age in days
after its epoch, the catalog number, the age and the sub-satellite
longitude (degrees WEST positive) from the earth-fixed position.
"""
import math
import sys

import ephem
from sgp4.api import Satrec

WGS84_A = 6378.137
WGS84_F = 1.0 / 298.257223563
SHADOW_RADIUS = 6378.137
DEG = math.pi / 180.0
COARSE = 30  # seconds; the satellite cannot climb from -10 degrees to the limit in that time


def gmst82(jd):
    t = (jd - 2451545.0) / 36525.0
    seconds = 67310.54841 + (876600.0 * 3600.0 + 8640184.812866) * t + 0.093104 * t * t - 6.2e-6 * t ** 3
    return math.fmod(seconds * DEG / 240.0, 2.0 * math.pi) % (2.0 * math.pi)


def to_fixed(r, jd):
    g = gmst82(jd)
    c, s = math.cos(g), math.sin(g)
    return (c * r[0] + s * r[1], -s * r[0] + c * r[1], r[2])


def read_sets(path):
    lines = [l.rstrip("\r\n") for l in open(path, encoding="latin-1") if l.strip()]
    sets = []
    for i in range(len(lines) - 1):
        if lines[i].startswith("1 ") and lines[i + 1].startswith("2 "):
            sets.append(Satrec.twoline2rv(lines[i], lines[i + 1]))
    return sets


class Observer:
    def __init__(self, lat, lon):
        e2 = WGS84_F * (2.0 - WGS84_F)
        n = WGS84_A / math.sqrt(1.0 - e2 * math.sin(lat * DEG) ** 2)
        self.site = (n * math.cos(lat * DEG) * math.cos(lon * DEG), n * math.cos(lat * DEG) * math.sin(lon * DEG),
                     n * (1.0 - e2) * math.sin(lat * DEG))
        self.east = (-math.sin(lon * DEG), math.cos(lon * DEG), 0.0)
        self.north = (-math.sin(lat * DEG) * math.cos(lon * DEG), -math.sin(lat * DEG) * math.sin(lon * DEG),
                      math.cos(lat * DEG))
        self.up = (math.cos(lat * DEG) * math.cos(lon * DEG), math.cos(lat * DEG) * math.sin(lon * DEG),
                   math.sin(lat * DEG))
        self.sky = ephem.Observer()
        self.sky.lat, self.sky.lon, self.sky.elevation, self.sky.pressure = str(lat), str(lon), 0.0, 0.0

    def look(self, sat, jd):
        error, r, _ = sat.sgp4(math.floor(jd), jd - math.floor(jd))
        if error:
            raise SystemExit("error %d" % error)
        f = to_fixed(r, jd)
        rho = [f[k] - self.site[k] for k in range(3)]
        dot = lambda a, b: sum(x * y for x, y in zip(a, b))
        rng = math.sqrt(dot(rho, rho))
        el = math.asin(dot(rho, self.up) / rng) / DEG
        az = math.atan2(dot(rho, self.east), dot(rho, self.north)) / DEG % 360.0
        return el, az, r

    def sun(self, jd):
        self.sky.date = ephem.Date(jd - 2415020.0)
        body = ephem.Sun(self.sky)
        ra, dec = float(body.g_ra), float(body.g_dec)
        return (math.cos(dec) * math.cos(ra), math.cos(dec) * math.sin(ra), math.sin(dec)), float(body.alt) / DEG


def sunlit(r, sun):
    along = sum(a * b for a, b in zip(r, sun))
    if along >= 0:
        return True
    across = [r[k] - along * sun[k] for k in range(3)]
    return math.sqrt(sum(x * x for x in across)) > SHADOW_RADIUS


def report(observer, sat, seconds, start):
    """One pass from the seconds it is above the limit."""
    times = [start + s / 86400.0 for s in seconds]
    looks = [observer.look(sat, t) for t in times]
    peak = max(range(len(times)), key=lambda k: looks[k][0])
    lit, visible, changes = None, False, []
    for t, (el, az, r) in zip(times, looks):
        direction, sun_alt = observer.sun(t)
        now = sunlit(r, direction)
        if lit is not None and now != lit:
            changes += [t, 0 if now else 1]
        if lit is None:
            first = now
        lit = now
        visible = visible or (now and sun_alt < -6.0)
    print(times[0], times[peak], times[-1], looks[peak][0], looks[0][1], looks[peak][1], looks[-1][1],
          int(first), int(visible), *changes)


def passes(path, lat, lon, start, days, limit):
    sat = read_sets(path)[0]
    observer = Observer(lat, lon)
    total = int(round(days * 86400))
    up = []
    coarse = 0
    while coarse <= total:
        el, _, _ = observer.look(sat, start + coarse / 86400.0)
        if el < -10.0 and not up:
            coarse += COARSE
            continue
        for second in range(coarse, min(coarse + COARSE, total + 1)):
            if observer.look(sat, start + second / 86400.0)[0] >= limit:
                up.append(second)
            elif up:
                report(observer, sat, up, start)
                up = []
        coarse += COARSE
    if up:
        report(observer, sat, up, start)


def longitudes(path, ages):
    for sat in read_sets(path):
        epoch = sat.jdsatepoch + sat.jdsatepochF
        for age in ages:
            jd = epoch + age
            error, r, _ = sat.sgp4(math.floor(jd), jd - math.floor(jd))
            if not error:
                f = to_fixed(r, jd)
                print(sat.satnum, age, -math.atan2(f[1], f[0]) / DEG)


if sys.argv[1] == "passes":
    passes(sys.argv[2], *map(float, sys.argv[3:8]))
else:
    longitudes(sys.argv[2], [float(a) for a in sys.argv[3:]])
