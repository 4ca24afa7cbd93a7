# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference places of the planets from PyEphem (libastro, VSOP87), an
computation independent of ERFA, for the planet library's accuracy test.

Reads one case a line from standard input:
    year month day hour latitude longitude
(universal time; longitude positive west, as the program counts it) and
writes, per case and planet in the order Merkur .. Neptun, one line:
    ra_hours dec_deg alt_deg az_deg magnitude distance_au elongation_deg
    illuminated rise set transit
the events in hours after 0h UT of the day, -1 when there is none that day:
the centre crossing 34 arc minutes below the geometric horizon, the
almanacs' standard refraction for planets. Geocentric apparent RA/Dec;
altitude topocentric without refraction.
"""
import math
import sys

import ephem

BODIES = (ephem.Mercury, ephem.Venus, ephem.Mars, ephem.Jupiter, ephem.Saturn, ephem.Uranus, ephem.Neptune)


def event_hours(observer, body, method, midnight):
    observer.date = midnight
    try:
        when = method(body, use_center=True) if method != observer.next_transit else method(body)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return -1.0
    hours = (float(when) - float(midnight)) * 24.0
    return hours if 0.0 <= hours < 24.0 else -1.0


def main():
    for line in sys.stdin:
        fields = line.split()
        if not fields:
            continue
        year, month, day = (int(v) for v in fields[:3])
        hour, latitude, longitude = (float(v) for v in fields[3:6])
        observer = ephem.Observer()
        observer.lat = math.radians(latitude)
        observer.lon = math.radians(-longitude)
        observer.elevation = 0
        observer.pressure = 0
        observer.horizon = '-0:34'
        midnight = ephem.Date((year, month, day, 0, 0, 0))
        moment = ephem.Date(float(midnight) + hour / 24.0)
        for make in BODIES:
            observer.date = moment
            body = make(observer)
            values = [math.degrees(body.g_ra) / 15.0, math.degrees(body.g_dec), math.degrees(body.alt),
                      math.degrees(body.az), body.mag, body.earth_distance, math.degrees(body.elong),
                      body.phase / 100.0]
            values += [event_hours(observer, body, observer.next_rising, midnight),
                       event_hours(observer, body, observer.next_setting, midnight),
                       event_hours(observer, body, observer.next_transit, midnight)]
            print(" ".join("%.9f" % v for v in values))


main()
