# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The rise/set list by the clock of a place's region: every time of
`kosmo list` equals PyEphem's event (libastro, an independent computation)
shown on the clock that Python's zoneinfo gives for that moment, across the
clock changes of Vienna and Sydney, for Honolulu (no summer time) and for a
place with no region ("keine", one fixed offset). The engine's sun is
good to about a minute and its moon (mean parallax and radius) to a few,
so a sun time may differ from the reference by two minutes (late in the
year at Vienna's latitude the sun sets slowly) and a moon time
by three; an hour off is what the test is for.

Arguments: the kosmo executable."""
import datetime
import math
import re
import subprocess
import sys
import unittest
from zoneinfo import ZoneInfo

import ephem

KOSMO = sys.argv.pop(1)
# Refraction at the horizon of 34 arc minutes, as the list assumes
# (libastro refracts by 0.1594 p / (273 + T) degrees at altitude 0).
TEMPERATURE = 10.0
PRESSURE = (34.0 / 60.0) * (273.0 + TEMPERATURE) / 0.1594
LINE = re.compile(r"^  (\d\d)\.(\d\d)\.(\d{4}) \S\S +(.*)$")
NOTE = re.compile(r"^  (\S.*) (\d\d:\d\d) (\S+) \((UTC[+-][0-9:]+)\)$")
COLUMNS = ("moonrise", "moonset", "sunrise", "sunset", "dawn", "dusk")
NOTE_COLUMNS = {"Mondaufgang": "moonrise", "Monduntergang": "moonset", "Sonnenaufgang": "sunrise",
                "Sonnenuntergang": "sunset", "Dämmerung morgens": "dawn", "Dämmerung abends": "dusk"}


def kosmo(*arguments):
    return subprocess.run([KOSMO, "list", "--language", "de", *arguments], capture_output=True, check=False)


def observer(latitude, longitude_east, horizon="0", refraction=True):
    o = ephem.Observer()
    o.lat = math.radians(latitude)
    o.lon = math.radians(longitude_east)
    o.elevation = 0
    o.temp = TEMPERATURE
    o.pressure = PRESSURE if refraction else 0
    o.horizon = horizon
    return o


def events(latitude, longitude_east, start, end):
    """Every event of the six columns between the UTC moments, as (column, utc)."""
    found = []
    plain = observer(latitude, longitude_east)
    twilight = observer(latitude, longitude_east, "-6", refraction=False)
    searches = (("moonrise", plain, "next_rising", ephem.Moon, False), ("moonset", plain, "next_setting", ephem.Moon, False),
                ("sunrise", plain, "next_rising", ephem.Sun, False), ("sunset", plain, "next_setting", ephem.Sun, False),
                ("dawn", twilight, "next_rising", ephem.Sun, True), ("dusk", twilight, "next_setting", ephem.Sun, True))
    for column, o, method, body, center in searches:
        o.date = ephem.Date(start)
        while True:
            try:
                when = getattr(o, method)(body(), use_center=center) if center else getattr(o, method)(body())
            except (ephem.AlwaysUpError, ephem.NeverUpError):
                break
            moment = when.datetime().replace(tzinfo=datetime.timezone.utc)
            if moment >= end:
                break
            found.append((column, moment))
            o.date = ephem.Date(when + ephem.minute)
    return found


def shown(moment, clock):
    local = moment.astimezone(clock)
    return local.date(), local.hour * 60 + local.minute + (1 if local.second >= 30 else 0), local.utcoffset()


def listed(output):
    """The list's times as {(date, column): minute} and its notes."""
    times, notes = {}, []
    for line in output.splitlines():
        match = LINE.match(line)
        if match:
            day = datetime.date(int(match[3]), int(match[2]), int(match[1]))
            tokens = match[4].split()
            values = tokens[0:2] + tokens[3:7]
            for column, value in zip(COLUMNS, values):
                if value != "-----":
                    times[(day, column)] = int(value[:2]) * 60 + int(value[3:])
        elif NOTE.match(line):
            notes.append(NOTE.match(line).groups())
    return times, notes


class ClockListTest(unittest.TestCase):
    def check(self, arguments, latitude, longitude_east, clock, first, days):
        result = kosmo(*arguments, "--date", first.strftime("%d.%m.%Y"), "--days", str(days))
        self.assertEqual(result.returncode, 0, result.stderr)
        times, _ = listed(result.stdout.decode())
        self.assertEqual(len({day for day, _ in times}), days)
        start = datetime.datetime.combine(first, datetime.time(), datetime.timezone.utc) - datetime.timedelta(days=1)
        expected = {}
        for column, moment in events(latitude, longitude_east, start, start + datetime.timedelta(days=days + 2)):
            day, minute, _ = shown(moment, clock)
            if first <= day < first + datetime.timedelta(days=days):
                expected.setdefault((day, column), minute)
        self.assertEqual(set(times), set(expected), "the same events on the same days")
        for key, minute in expected.items():
            allowed = 3 if key[1].startswith("moon") else 2
            self.assertLessEqual(abs(times[key] - minute), allowed, "%s %s: %02d:%02d, reference %02d:%02d" % (
                key[0], key[1], times[key] // 60, times[key] % 60, minute // 60, minute % 60))
        return result.stdout.decode()

    def test_regions_across_their_changes(self):
        vienna = ZoneInfo("Europe/Vienna")
        sydney = ZoneInfo("Australia/Sydney")
        cases = [
            ("Vienna in spring", ["--place", "Wien"], 48.21, 16.37, vienna, datetime.date(2027, 3, 20), 22),
            ("Vienna in autumn", ["--place", "Wien"], 48.21, 16.37, vienna, datetime.date(2027, 10, 20), 17),
            ("Sydney in April", ["--place", "Sydney"], -33.87, 151.21, sydney, datetime.date(2027, 3, 28), 14),
            ("Sydney in October", ["--place", "Sydney"], -33.87, 151.21, sydney, datetime.date(2027, 9, 26), 14),
            ("Honolulu", ["--place", "Honolulu"], 21.31, -157.86, ZoneInfo("Pacific/Honolulu"),
             datetime.date(2027, 3, 20), 22),
            ("no region", ["--place", "Wien", "--tz", "keine"], 48.21, 16.37,
             datetime.timezone(datetime.timedelta(hours=1)), datetime.date(2027, 3, 20), 22),
        ]
        for name, arguments, latitude, longitude, clock, first, days in cases:
            with self.subTest(name):
                self.check(arguments, latitude, longitude, clock, first, days)

    def test_change_lines(self):
        text = kosmo("--place", "Wien", "--date", "20.3.2027", "--days", "22").stdout.decode()
        self.assertIn("  Ab 28.03.2027 Sommerzeit (UTC+2)\n  28.03.2027 SO", text)
        text = kosmo("--place", "Sydney", "--date", "1.10.2027", "--days", "5", "--language", "en").stdout.decode()
        self.assertIn("  From 2027-10-03 summer time (UTC+11)\n  2027-10-03 SU", text)
        text = kosmo("--place", "Wien", "--tz", "keine", "--date", "20.3.2027", "--days", "22").stdout.decode()
        self.assertNotIn("Ab ", text)

    def test_moonrise_in_the_doubled_hour_is_listed_once(self):
        # On 29.10.2051 the moon rises at 00:17 UTC, 02:17 summer time,
        # before Vienna's clocks go from 03:00 back to 02:00.
        vienna = ZoneInfo("Europe/Vienna")
        text = self.check(["--place", "Wien"], 48.21, 16.37, vienna, datetime.date(2051, 10, 28), 3)
        times, notes = listed(text)
        self.assertEqual(times[(datetime.date(2051, 10, 29), "moonrise")] // 60, 2)
        moon_notes = [note for note in notes if NOTE_COLUMNS.get(note[0]) == "moonrise"]
        self.assertEqual(len(moon_notes), 1, notes)
        self.assertEqual(moon_notes[0][2:], ("MESZ", "UTC+2"))

    def test_csv_names_the_zone_of_each_row(self):
        text = kosmo("--place", "Wien", "--date", "30.10.2027", "--days", "3", "--csv").stdout.decode()
        rows = [row.split(";") for row in text.splitlines()]
        self.assertEqual(rows[0][-1], "Zeitzone")
        self.assertEqual([row[-1] for row in rows[1:]], ["UTC+2", "UTC+2/UTC+1", "UTC+1"])
        steady = kosmo("--place", "Wien", "--date", "1.7.2027", "--days", "3", "--csv").stdout.decode()
        self.assertIn("Mondaufgang (UTC+2)", steady.splitlines()[0])


class PlaceTest(unittest.TestCase):
    def test_place_equals_its_coordinates_and_region(self):
        for first in ("20.3.2027", "20.10.2027"):
            with self.subTest(first):
                named = kosmo("--place", "Wien", "--date", first, "--days", "20")
                explicit = kosmo("--lat", "48.21N", "--lon", "16.37E", "--tz", "Europe/Vienna", "--date", first,
                                 "--days", "20")
                self.assertEqual(named.returncode, 0)
                self.assertEqual(named.stdout, explicit.stdout)

    def test_hemisphere_letters(self):
        cases = [(["--lat", "33.87S", "--lon", "151.21E"], ["--lat", "-33.87", "--lon", "-151.21"]),
                 (["--lat", "21.31n", "--lon", "157.86W"], ["--lat", "21.31", "--lon", "157.86"]),
                 (["--lat", "48.21N", "--lon", "16.37O"], ["--lat", "48.21", "--lon", "-16.37"])]
        for lettered, signed in cases:
            with self.subTest(lettered):
                self.assertEqual(kosmo(*lettered, "--zone", "1").stdout, kosmo(*signed, "--zone", "1").stdout)

    def test_refusals(self):
        cases = [("no place", [], "list braucht einen Ort"),
                 ("latitude alone", ["--lat", "48"], "list braucht einen Ort"),
                 ("unknown place", ["--place", "Atlantis"], "Ort nicht in"),
                 ("unknown region", ["--lat", "1", "--lon", "1", "--tz", "Mars/Olympus"], "unbekannte Zeitzonenregion"),
                 ("sign and letter", ["--lat", "-48N", "--lon", "1"], "ungültiger Wert"),
                 ("latitude beyond 90", ["--lat", "91S", "--lon", "1"], "ungültiger Wert")]
        for name, arguments, message in cases:
            with self.subTest(name):
                result = kosmo(*arguments)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertIn(message, result.stderr.decode())
        english = subprocess.run([KOSMO, "sun", "--language", "en"], capture_output=True, check=False)
        self.assertEqual(english.returncode, 2)
        self.assertIn(b"sun needs a place", english.stderr)


unittest.main()
