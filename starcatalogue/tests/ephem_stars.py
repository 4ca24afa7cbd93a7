# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference places of catalogue stars from PyEphem (libastro), a
computation independent of ERFA, for the star library's accuracy test.

Reads from standard input lines of two kinds:
    M year month day hour latitude longitude   a moment (universal time) and
                                               a place (longitude positive west)
    S ra dec pmra pmdec                        a star: degrees of J2000.0 and
                                               mas per year (pmra times cos dec)
and writes, for every moment in turn and every star in turn, one line
    altitude_deg azimuth_deg
apparent, topocentric, without refraction. The proper motion is applied here
along the great circle of the star's motion, and the moved place of J2000 is
handed to libastro, which precesses it, nutates it and adds the aberration.
"""
import math
import sys

import ephem

MAS = math.radians(1.0 / 3600000.0)


def moved(ra, dec, pmra, pmdec, years):
    """The J2000 place after `years` of proper motion, on the sphere."""
    alpha, delta = math.radians(ra), math.radians(dec)
    east, north = pmra * MAS * years, pmdec * MAS * years
    angle = math.hypot(east, north)
    if angle == 0.0:
        return alpha, delta
    bearing = math.atan2(east, north)
    sin_delta = math.sin(delta) * math.cos(angle) + math.cos(delta) * math.sin(angle) * math.cos(bearing)
    new_delta = math.asin(sin_delta)
    new_alpha = alpha + math.atan2(math.sin(bearing) * math.sin(angle) * math.cos(delta),
                                   math.cos(angle) - math.sin(delta) * sin_delta)
    return new_alpha % (2 * math.pi), new_delta


def main():
    moments, stars = [], []
    for line in sys.stdin:
        fields = line.split()
        if fields and fields[0] == "M":
            moments.append([float(v) for v in fields[1:]])
        elif fields and fields[0] == "S":
            stars.append([float(v) for v in fields[1:]])
    for year, month, day, hour, latitude, longitude in moments:
        observer = ephem.Observer()
        observer.lat = math.radians(latitude)
        observer.lon = math.radians(-longitude)
        observer.elevation = 0
        observer.pressure = 0
        observer.date = ephem.Date((int(year), int(month), int(day), 0, 0, 0)) + hour / 24.0
        years = (float(observer.date) - float(ephem.J2000)) / 365.25
        for ra, dec, pmra, pmdec in stars:
            body = ephem.FixedBody()
            body._ra, body._dec = moved(ra, dec, pmra, pmdec, years)
            body._epoch = ephem.J2000
            body.compute(observer)
            print("%.9f %.9f" % (math.degrees(body.alt), math.degrees(body.az)))


main()
