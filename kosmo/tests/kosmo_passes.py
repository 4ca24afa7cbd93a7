#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""kosmo passes and track: the CSV columns, the calendar file, hostile
element files, the exits of bad command lines, and track's look angles
against Debian's python3-sgp4.
Usage: kosmo_passes.py KOSMO ISS_LIKE_ELEMENT_FILE"""
import csv
import io
import math
import os
import re
import subprocess
import sys
import tempfile
import unittest

from sgp4.api import Satrec, jday

KOSMO = ELEMENTS = None
VIENNA = ["--lat", "48.2082", "--lon", "-16.3738", "--zone", "1", "--date", "12.3.2027"]
GERMAN = ["Satellit", "Beginn", "Kulmination", "Ende", "Höhe", "Azimut Beginn", "Azimut Kulmination", "Azimut Ende",
          "Helligkeit", "Sonnenlicht"]
ENGLISH = ["Satellite", "Start", "Culmination", "End", "Altitude", "Azimuth start", "Azimuth culmination",
           "Azimuth end", "Magnitude", "Sunlight"]
MOMENT = re.compile(r"^2027-03-\d\d \d\d:\d\d:\d\d$")


def run(*arguments):
    return subprocess.run([KOSMO, *arguments], capture_output=True, check=False,
                          env={k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")})


def checksum(line):
    return str(sum(int(c) if c.isdigit() else 1 if c == "-" else 0 for c in line[:68]) % 10)


def element_set(name, number, epoch, bstar, eccentricity, motion):
    line1 = "1 %05dU 98067A   %s  .00015000  00000-0 %s 0  999" % (number, epoch, bstar)
    line2 = "2 %05d  51.6400 120.5000 %s  80.0000 280.0000 %s 1000" % (number, eccentricity, motion)
    return "%s\n%s\n%s\n" % (name, line1 + checksum(line1), line2 + checksum(line2))


def passes_csv(*options):
    result = run("passes", "--tle", ELEMENTS, *VIENNA, *options, "--csv")
    assert result.returncode == 0, result.stderr
    # German cells are separated by semicolons, English ones by commas.
    delimiter = "," if "en" in options else ";"
    return list(csv.reader(io.StringIO(result.stdout.decode("utf-8"), newline=""), delimiter=delimiter))


class PassesTest(unittest.TestCase):
    def test_csv_columns(self):
        rows = passes_csv("--days", "10")
        self.assertEqual(rows[0], GERMAN)
        self.assertEqual(passes_csv("--days", "1", "--language", "en")[0], ENGLISH)
        self.assertGreater(len(rows), 30)
        for row in rows[1:]:
            self.assertEqual(row[0], "ISS-LIKE")
            for moment in row[1:4]:
                self.assertRegex(moment, MOMENT)
            self.assertLess(row[1], row[2])
            self.assertLess(row[2], row[3])
            self.assertRegex(row[4], r"^\d+\.\d\d$")
            self.assertGreaterEqual(float(row[4]), 10.0)
            for azimuth in row[5:8]:
                self.assertTrue(0 <= float(azimuth) < 360)
            self.assertRegex(row[9], r"^(ja|nein)(, (Schatten|Sonne) ab \d\d:\d\d:\d\d)*$")
        # The days start at 0:00 local time of the date.
        self.assertTrue(rows[1][1] >= "2027-03-12 00:00:00" and rows[-1][1] < "2027-03-22 00:00:00")

    def test_visible_and_higher_passes_are_fewer(self):
        every = passes_csv("--days", "10")[1:]
        visible = passes_csv("--days", "10", "--visible")[1:]
        higher = passes_csv("--days", "10", "--min-alt", "40")[1:]
        self.assertTrue(0 < len(visible) < len(every))
        self.assertTrue(0 < len(higher) < len(every))
        self.assertTrue(all(float(row[4]) >= 40 for row in higher))
        self.assertTrue(all("Sonne ab" in row[9] or row[9].startswith("ja") for row in visible))

    def test_calendar_has_one_event_a_pass(self):
        count = len(passes_csv("--days", "3")) - 1
        result = run("passes", "--tle", ELEMENTS, *VIENNA, "--days", "3", "--ics")
        self.assertEqual(result.returncode, 0)
        text = result.stdout.decode("utf-8")
        self.assertTrue(text.startswith("BEGIN:VCALENDAR\r\nVERSION:2.0\r\n"))
        self.assertTrue(text.endswith("END:VCALENDAR\r\n"))
        self.assertEqual(text.count("BEGIN:VEVENT\r\n"), count)
        self.assertNotIn("\n", text.replace("\r\n", ""))
        for line in text.split("\r\n"):
            self.assertLessEqual(len(line.encode("utf-8")), 75)
        unfolded = text.replace("\r\n ", "")
        self.assertEqual(len(re.findall(r"^DTSTART:2027031\dT\d{6}Z\r$", unfolded, re.M)), count)
        self.assertEqual(len(re.findall(r"^UID:", unfolded, re.M)), count)

    def test_hostile_element_files(self):
        with tempfile.TemporaryDirectory() as folder:
            hostile = os.path.join(folder, "hostile.tle")
            with open(hostile, "w") as file:
                file.write("\x00\xff garbage line\n1 broken\n")
                file.write(element_set("DECAYED", 90001, "27060.50000000", " 30000-2", "0010000", "16.00000000"))
                file.write(element_set("HYPERBOLIC", 90002, "27070.50000000", " 00000-0", "9999999", "15.50000000"))
                with open(ELEMENTS) as good:
                    file.write(good.read())
            result = run("passes", "--tle", hostile, *VIENNA, "--days", "2", "--csv")
            self.assertEqual(result.returncode, 0, result.stderr)
            errors = result.stderr.decode("utf-8")
            self.assertIn("DECAYED: die Bahn ist zerfallen", errors)
            self.assertIn("HYPERBOLIC: die Bahn ist nicht elliptisch", errors)
            names = {row[0] for row in csv.reader(io.StringIO(result.stdout.decode("utf-8")), delimiter=";")}
            self.assertEqual(names, {"Satellit", "ISS-LIKE"})
            empty = os.path.join(folder, "empty.tle")
            with open(empty, "w") as file:
                file.write("<html>Wartung</html>\n")
            self.assertEqual(run("passes", "--tle", empty, *VIENNA).returncode, 1)
            self.assertEqual(run("passes", "--tle", folder, *VIENNA).returncode, 1)

    def test_bad_command_lines(self):
        for arguments, status in [(["passes", *VIENNA], 2), (["passes", "--tle", ELEMENTS, "--days", "31"], 2),
                                  (["passes", "--tle", ELEMENTS, "--csv", "--ics"], 2),
                                  (["passes", "--tle", ELEMENTS, "--min-alt", "90"], 2),
                                  (["passes", "--tle", "/nonexistent.tle", *VIENNA], 1),
                                  (["passes", "--tle", ELEMENTS, "--name", "NOSUCH", *VIENNA], 1),
                                  (["track", "--tle", ELEMENTS], 2)]:
            self.assertEqual(run(*arguments).returncode, status, arguments)


class TrackTest(unittest.TestCase):
    def test_look_angles_agree_with_sgp4(self):
        result = run("track", "--tle", ELEMENTS, "--name", "iss-like", *VIENNA, "--time", "4:09", "--language", "en")
        self.assertEqual(result.returncode, 0, result.stderr)
        numbers = [float(x) for x in re.findall(r"-?\d+\.\d+", result.stdout.decode("utf-8").split("\n", 1)[1])]
        azimuth, elevation, distance, latitude, west, height = numbers
        with open(ELEMENTS) as file:
            lines = [l.strip() for l in file if l.strip()]
        satellite = Satrec.twoline2rv(lines[1], lines[2])
        jd, fraction = jday(2027, 3, 13 - 1, 3, 9, 0)  # 4:09 CET on 12 March
        error, r, _ = satellite.sgp4(jd, fraction)
        self.assertEqual(error, 0)
        t = (jd + fraction - 2451545.0) / 36525.0
        gmst = math.radians(((67310.54841 + (876600.0 * 3600 + 8640184.812866) * t + 0.093104 * t * t) / 240.0) % 360)
        x, y = math.cos(gmst) * r[0] + math.sin(gmst) * r[1], -math.sin(gmst) * r[0] + math.cos(gmst) * r[1]
        self.assertAlmostEqual(west, -math.degrees(math.atan2(y, x)), delta=0.001)
        self.assertAlmostEqual(latitude, math.degrees(math.atan2(r[2], math.hypot(x, y))), delta=0.25)
        self.assertTrue(300 < height < 500 and 0 <= azimuth < 360 and -90 <= elevation <= 90 and distance > 300)


if __name__ == "__main__":
    KOSMO, ELEMENTS = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
