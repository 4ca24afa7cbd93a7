# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Rising and setting of the sun's and the moon's upper limb at a given
altitude from PyEphem (libastro), an independent computation, for the
horizon profile's test.

Reads one case a line from standard input:
    body year month day latitude longitude zone altitude
(body "sun" or "moon"; longitude positive west and zone positive east, as
the program counts them; altitude of the horizon in degrees) and writes
per case one line:
    rise rise_azimuth set set_azimuth
the first rising and setting of the upper limb at that apparent altitude
within the local date, in local hours, -1 when there is none that day.
The atmosphere is set so that the refraction at the horizon is 34 arc
minutes, as the rise/set list assumes: libastro refracts by
0.1594 p / (273 + T) degrees at altitude 0.
"""
import math
import sys

import ephem

TEMPERATURE = 10.0
PRESSURE = (34.0 / 60.0) * (273.0 + TEMPERATURE) / 0.1594


def event(observer, body, method, start, zone):
    observer.date = start
    try:
        when = method(body)
    except (ephem.AlwaysUpError, ephem.NeverUpError):
        return -1.0, -1.0
    hours = (float(when) - float(start)) * 24.0
    if not 0.0 <= hours < 24.0:
        return -1.0, -1.0
    observer.date = when
    body.compute(observer)
    return hours, math.degrees(body.az)


def main():
    for line in sys.stdin:
        fields = line.split()
        if not fields:
            continue
        name = fields[0]
        year, month, day = (int(v) for v in fields[1:4])
        latitude, longitude, zone, altitude = (float(v) for v in fields[4:8])
        observer = ephem.Observer()
        observer.lat = math.radians(latitude)
        observer.lon = math.radians(-longitude)
        observer.elevation = 0
        observer.temp = TEMPERATURE
        observer.pressure = PRESSURE
        observer.horizon = math.radians(altitude)
        start = ephem.Date(float(ephem.Date((year, month, day, 0, 0, 0))) - zone / 24.0)
        body = ephem.Sun() if name == "sun" else ephem.Moon()
        rise = event(observer, body, observer.next_rising, start, zone)
        down = event(observer, body, observer.next_setting, start, zone)
        print("%.9f %.6f %.9f %.6f" % (rise + down))


main()
