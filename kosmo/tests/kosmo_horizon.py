# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""kosmo's --horizon: the list's times above the horizon (text and CSV),
"verdeckt" for a satellite behind the profile in sat and point, the
outages it hides dropped, and hostile profile files refused with exit 2
and a message that names them. Usage: kosmo_horizon.py path/to/kosmo"""
import csv
import io
import os
import subprocess
import sys
import tempfile
import unittest

KOSMO = None
VIENNA = ["--lat", "48.2", "--lon", "-16.37", "--zone", "1"]
ASTRA = ["--sat", "-19.2"]
HORIZON_COLUMNS = ["Sonnenaufgang über Horizont (UTC+1)", "Sonnenuntergang über Horizont (UTC+1)",
                   "Mondaufgang über Horizont (UTC+1)", "Monduntergang über Horizont (UTC+1)"]


def run(*arguments, timeout=20):
    env = {k: v for k, v in os.environ.items() if k not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")}
    return subprocess.run([KOSMO, *arguments], capture_output=True, check=False, env=env, timeout=timeout)


class HorizonTest(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.TemporaryDirectory()

    def tearDown(self):
        self.folder.cleanup()

    def profile(self, name, text):
        path = os.path.join(self.folder.name, name)
        with open(path, "wb") as file:
            file.write(text if isinstance(text, bytes) else text.encode("utf-8"))
        return path

    def wall(self, start, end, altitude, name="wand.txt"):
        return self.profile(name, f"# Wand\n{start} 0\n{start} {altitude}\n{end} {altitude}\n{end} 0\n")

    def list_rows(self, *arguments):
        result = run("list", *VIENNA, "--date", "18.3.2027", "--days", "5", *arguments, "--csv")
        self.assertEqual(result.returncode, 0, result.stderr)
        return list(csv.DictReader(io.StringIO(result.stdout.decode("utf-8"), newline=""), delimiter=";"))

    def test_list_gains_the_columns_above_the_horizon(self):
        plain = self.list_rows()
        self.assertFalse(set(HORIZON_COLUMNS) & set(plain[0]))
        walled = self.list_rows("--horizon", self.wall(60, 150, 10))
        level = self.list_rows("--horizon", self.profile("null.txt", "0 0\n180 0\n"))
        for before, after, zero in zip(plain, walled, level):
            self.assertEqual({k: after[k] for k in before}, before)
            # In March the sun rises in the east behind the wall, later, and
            # sets in the west where the profile is 0.
            self.assertGreater(after[HORIZON_COLUMNS[0]], before["Sonnenaufgang (UTC+1)"])
            self.assertEqual(after[HORIZON_COLUMNS[1]], before["Sonnenuntergang (UTC+1)"])
            self.assertEqual(zero[HORIZON_COLUMNS[0]], before["Sonnenaufgang (UTC+1)"])
            self.assertEqual(zero[HORIZON_COLUMNS[1]], before["Sonnenuntergang (UTC+1)"])
            self.assertEqual(zero[HORIZON_COLUMNS[2]], before["Mondaufgang (UTC+1)"])
            self.assertEqual(zero[HORIZON_COLUMNS[3]], before["Monduntergang (UTC+1)"])

    def test_list_text_shows_a_second_line_per_day(self):
        result = run("list", *VIENNA, "--date", "19.3.2027", "--days", "2", "--horizon", self.wall(60, 150, 10))
        lines = result.stdout.decode("utf-8").splitlines()
        self.assertEqual(len(lines), 4)
        self.assertTrue(lines[1].startswith(" über dem Horizont "), lines[1])
        self.assertEqual(lines[1][47:52], lines[0][47:52])
        self.assertGreater(lines[1][38:43], lines[0][38:43])

    def test_a_satellite_behind_a_40_degree_wall_is_hidden(self):
        high, low = self.wall(150, 200, 40, "hoch.txt"), self.wall(150, 200, 20, "tief.txt")
        sat = run("sat", *VIENNA, *ASTRA, "--horizon", high).stdout.decode("utf-8")
        self.assertIn("verdeckt", sat)
        self.assertNotIn("verdeckt", run("sat", *VIENNA, *ASTRA, "--horizon", low).stdout.decode("utf-8"))
        point = run("point", *VIENNA, *ASTRA, "--horizon", high).stdout.decode("utf-8")
        self.assertIn("Unterer Rand der Keule über dem Horizont: -6.9° (verdeckt)", point)
        self.assertIn("(frei)", run("point", *VIENNA, *ASTRA, "--horizon", low).stdout.decode("utf-8"))

    def test_outages_through_the_wall_are_dropped(self):
        def days(*arguments):
            result = run("outage", *VIENNA, *ASTRA, "--year", "2024", "--csv", *arguments)
            self.assertEqual(result.returncode, 0, result.stderr)
            return result.stdout.decode("utf-8").splitlines()[1:]
        self.assertEqual(len(days()), 20)
        self.assertEqual(days("--horizon", self.wall(150, 200, 40)), [])
        self.assertEqual(days("--horizon", self.wall(150, 200, 10)), days())

    def test_hostile_files_are_refused_by_name(self):
        fifo = os.path.join(self.folder.name, "pipe.txt")
        os.mkfifo(fifo)
        cases = {
            "nan.txt": (self.profile("nan.txt", "0 1\n10 nan\n"), "Zeile 2"),
            "unsorted.txt": (self.profile("unsorted.txt", "0 1\n20 2\n10 3\n"), "Zeile 3"),
            "three.txt": (self.profile("three.txt", "0 1\n10 2\n10 3\n10 4\n"), "Zeile 4"),
            "huge.txt": (self.profile("huge.txt", b"#" * (2 * 1024 * 1024)), "keine gewöhnliche Datei"),
            "pipe.txt": (fifo, "keine gewöhnliche Datei"),
            "missing.txt": (os.path.join(self.folder.name, "missing.txt"), "kann nicht gelesen werden"),
        }
        for name, (path, says) in cases.items():
            result = run("list", *VIENNA, "--horizon", path)
            self.assertEqual(result.returncode, 2, name)
            message = result.stderr.decode("utf-8").splitlines()[0]
            self.assertIn(name, message)
            self.assertIn(says, message)
            self.assertEqual(result.stdout, b"")
        result = run("sun", *VIENNA, "--horizon", self.wall(60, 150, 10))
        self.assertEqual(result.returncode, 2)


if __name__ == "__main__":
    KOSMO = sys.argv.pop(1)
    unittest.main()
