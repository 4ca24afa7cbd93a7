# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""kosmo motor, kosmo multifeed and the installer's lines of kosmo point,
against vector geometry computed here. Usage: kosmo_dish_commands.py path/to/kosmo"""
import csv
import io
import math
import os
import subprocess
import sys
import tempfile
import unittest

KOSMO = None
VIENNA = ["--lat", "48.2", "--lon", "-16.37"]
EARTH, ORBIT = 6378.137, 42164.0


def run(*arguments):
    env = {name: value for name, value in os.environ.items() if name not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    return subprocess.run([KOSMO, *arguments], capture_output=True, check=False, env=env)


def rows(*arguments):
    result = run(*arguments, "--csv")
    assert result.returncode == 0, result.stderr
    return list(csv.reader(io.StringIO(result.stdout.decode("utf-8"), newline=""), delimiter=";"))


def sight(latitude, east, satellite_east):
    """The line of sight in the earth's frame, km."""
    lat, lon, sat = (math.radians(x) for x in (latitude, east, satellite_east))
    place = (EARTH * math.cos(lat) * math.cos(lon), EARTH * math.cos(lat) * math.sin(lon), EARTH * math.sin(lat))
    return [ORBIT * math.cos(sat) - place[0], ORBIT * math.sin(sat) - place[1], -place[2]]


def angle(a, b):
    dot = sum(x * y for x, y in zip(a, b))
    return math.degrees(math.acos(dot / math.sqrt(sum(x * x for x in a) * sum(y * y for y in b))))


class MotorTest(unittest.TestCase):
    def setUp(self):
        handle, self.list = tempfile.mkstemp(suffix=".DAT")
        # Windows-1252, as the program writes its lists: "ü" is one byte.
        os.write(handle, "Astra\t-19.2\r\nHotbird\t-13.0\r\nTürksat\t-42.0\r\nFern West\t60\r\nGegenseite\t-170\r\n"
                 .encode("cp1252"))
        os.close(handle)

    def tearDown(self):
        os.remove(self.list)

    def test_angles_reach_and_the_list_in_its_code_page(self):
        table = rows("motor", *VIENNA, "--list", self.list)
        by_name = {row[0]: row for row in table[1:]}
        self.assertEqual(sorted(by_name), ["Astra", "Fern West", "Gegenseite", "Hotbird", "Türksat"])
        self.assertLess(float(by_name["Astra"][2]), 0)       # east of the meridian
        self.assertGreater(float(by_name["Hotbird"][2]), 0)  # west of it
        self.assertEqual(by_name["Astra"][4], "ja")
        self.assertEqual(by_name["Gegenseite"][4], "nein")
        self.assertEqual(by_name["Gegenseite"][2], "")       # below the horizon: no angle
        self.assertEqual(by_name["Fern West"][4], "nein")    # beyond 75 degrees
        self.assertEqual(rows("motor", *VIENNA, "--list", self.list, "--limit", "20")[3][4], "nein")  # Türksat
        # The hour angle of the direction, seen along the earth's axis.
        lat, east = 48.2, 16.37
        for name, sat in (("Astra", 19.2), ("Hotbird", 13.0), ("Türksat", 42.0)):
            d = sight(lat, east, sat)
            turned = (d[0] * math.cos(math.radians(east)) + d[1] * math.sin(math.radians(east)),
                      -d[0] * math.sin(math.radians(east)) + d[1] * math.cos(math.radians(east)))
            hour_angle = -math.degrees(math.atan2(turned[1], turned[0]))
            self.assertAlmostEqual(float(by_name[name][2]), hour_angle, delta=0.01)
        self.assertEqual(by_name["Astra"][5], "48.20")

    def test_text_and_a_missing_list(self):
        text = run("motor", *VIENNA, "--list", self.list).stdout.decode("utf-8")
        self.assertIn("Achsenhöhe 48.20°, Deklinationsversatz 7.15°", text)
        self.assertIn("Türksat", text)
        for line in text.splitlines():
            self.assertLessEqual(len(line), 80, line)
        missing = run("motor", *VIENNA, "--list", self.list + ".fehlt")
        self.assertEqual(missing.returncode, 1)
        self.assertIn("kann nicht gelesen werden", missing.stderr.decode("utf-8"))


class MultifeedTest(unittest.TestCase):
    def test_angle_offset_and_side_against_vectors(self):
        table = rows("multifeed", *VIENNA, "--sat", "-19.2", "--sat", "-13", "--sat", "-23.5", "--diameter", "80")
        self.assertEqual(len(table), 3)
        main = sight(48.2, 16.37, 19.2)
        for row, sat, side in ((table[1], 13.0, -1), (table[2], 23.5, 1)):
            seen = angle(main, sight(48.2, 16.37, sat))
            self.assertAlmostEqual(float(row[2]), seen, delta=0.01)
            self.assertAlmostEqual(float(row[3]), 480 * math.tan(math.radians(seen)), delta=0.1)
            self.assertEqual(math.copysign(1, float(row[4])), side)  # Hotbird (west) right of Astra: feed left
            self.assertEqual(row[8], "48.0")
        focal = rows("multifeed", *VIENNA, "--sat", "-19.2", "--sat", "-13", "--diameter", "80", "--focal", "60")
        self.assertAlmostEqual(float(focal[1][3]), float(table[1][3]) * 60 / 48, delta=0.1)

    def test_text_names_the_assumption_and_refuses_one_satellite(self):
        text = run("multifeed", *VIENNA, "--sat", "-19.2", "--sat", "-13", "--diameter", "80", "--language", "en")
        self.assertIn("mm left", text.stdout.decode("utf-8"))
        self.assertIn("Assumption for the loss: 0.2 dB", text.stdout.decode("utf-8"))
        for satellites in (["--sat", "-19.2"], ["--sat", "1", "--sat", "2", "--sat", "3", "--sat", "4"]):
            self.assertEqual(run("multifeed", *VIENNA, *satellites).returncode, 2)


class PointTest(unittest.TestCase):
    def test_motor_row_signed_like_the_direction(self):
        sydney = ["--lat", "-33.87", "--lon", "-151.21", "--zone", "10"]
        for place, sat in ((VIENNA, "-19.2"), (VIENNA, "5"), (sydney, "-140"), (sydney, "-160")):
            table = {row[0]: row for row in rows("point", *place, "--sat", sat, "--date", "1.3.2027")}
            self.assertEqual(math.copysign(1, float(table["Motorwinkel"][1])),
                             math.copysign(1, float(table["Richtung"][1])), sat)
            self.assertIn("Sonne in Satellitenrichtung", table)
        text = run("point", *VIENNA, "--sat", "-19.2", "--offset", "23.5").stdout.decode("utf-8")
        self.assertIn("  Motorwinkel (USALS)  = ", text)
        self.assertIn("  Neigungsmesser       = ", text)
        self.assertNotIn("= -", text)


if __name__ == "__main__":
    KOSMO = sys.argv.pop(1)
    unittest.main()
