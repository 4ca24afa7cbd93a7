# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""kosmo's commands, their CSV read back with the csv module, the exits
of bad command lines, and the language of the output chosen by the
environment and --language. Usage: kosmo_commands.py path/to/kosmo"""
import csv
import io
import os
import re
import subprocess
import sys
import tempfile
import unittest

KOSMO = None
VIENNA = ["--lat", "48.2", "--lon", "-16.37", "--zone", "1"]
LOCALE_VARIABLES = ("LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG")


def without_locale():
    return {name: value for name, value in os.environ.items() if name not in LOCALE_VARIABLES}


def run(*arguments, locale=None):
    """kosmo with no locale set, or with the locale variables of `locale`."""
    return subprocess.run([KOSMO, *arguments], capture_output=True, check=False,
                          env={**without_locale(), **(locale or {})})


def csv_rows(arguments):
    result = run(*arguments, "--csv")
    assert result.returncode == 0, result.stderr
    text = result.stdout.decode("utf-8")
    assert "\r\n" in text
    # English CSV is read with the csv module's defaults (commas, RFC 4180).
    if "en" in arguments:
        return list(csv.reader(io.StringIO(text, newline="")))
    return list(csv.reader(io.StringIO(text, newline=""), delimiter=";"))


class ListTest(unittest.TestCase):
    def test_rows_by_column(self):
        rows = csv_rows(["list", *VIENNA, "--date", "13.1.1996", "--days", "8", "--twilight", "1"])
        self.assertEqual(rows[0], ["Datum", "Wochentag", "Mondaufgang (UTC+1)", "Monduntergang (UTC+1)", "Mondphase",
                                   "Sonnenaufgang (UTC+1)", "Sonnenuntergang (UTC+1)", "Dämmerung morgens (UTC+1)",
                                   "Dämmerung abends (UTC+1)"])
        by_date = {row[0]: row for row in rows[1:]}
        self.assertEqual(by_date["1996-01-13"], ["1996-01-13", "SA", "", "10:55", "abnehmend", "07:42", "16:24", "07:06", "16:59"])
        self.assertEqual(by_date["1996-01-15"], ["1996-01-15", "MO", "01:46", "12:00", "abnehmend", "07:41", "16:26", "07:05", "17:02"])
        self.assertEqual(by_date["1996-01-20"], ["1996-01-20", "SA", "07:00", "16:58", "Neumond", "07:37", "16:33", "07:02", "17:09"])
        self.assertEqual(sorted(by_date), [f"1996-01-{day}" for day in range(13, 21)])
        for row in rows[1:]:
            self.assertEqual(len(row), 9)
            self.assertTrue(all(not cell.startswith("'") for cell in row), row)

    def test_phase_words_and_separators(self):
        list_args = ["list", *VIENNA, "--date", "13.1.1996", "--days", "30", "--twilight", "1"]
        german = {row[4] for row in csv_rows(list_args)[1:]}
        self.assertEqual(german, {"zunehmend", "abnehmend", "Vollmond", "Neumond"})
        english = {row[4] for row in csv_rows([*list_args, "--language", "en"])[1:]}
        self.assertEqual(english, {"waxing", "waning", "full moon", "new moon"})
        for separator, delimiter in ((",", ","), (";", ";"), ("tab", "\t"), ("|", "|")):
            with self.subTest(separator):
                result = run(*list_args, "--csv", "--language", "en", "--csv-separator", separator)
                rows = list(csv.reader(io.StringIO(result.stdout.decode("utf-8"), newline=""), delimiter=delimiter))
                self.assertEqual(rows[0][0], "Date")
                self.assertEqual(len(rows[0]), 9)
        for bad in ("", "ab", "1", "\"", ".", " "):
            with self.subTest(bad=bad):
                self.assertEqual(run(*list_args, "--csv", "--csv-separator", bad).returncode, 2)

    def test_far_years_keep_their_rows(self):
        rows = csv_rows(["list", *VIENNA, "--date", "30.12.-500", "--days", "2"])
        self.assertEqual([row[0] for row in rows[1:]], ["-0500-12-30", "-0500-12-31"])
        rows = csv_rows(["list", *VIENNA, "--date", "31.12.9999", "--days", "2"])
        self.assertEqual([row[0] for row in rows[1:]], ["9999-12-31", "+10000-01-01"])

    def test_polar_columns(self):
        night = csv_rows(["list", "--lat", "70", "--lon", "-20", "--zone", "1", "--date", "21.12.1996",
                          "--days", "1", "--twilight", "1"])[1]
        self.assertEqual(night[5:7], ["immer dunkel", "immer dunkel"])
        self.assertRegex(night[7], r"^\d\d:\d\d$")
        day = csv_rows(["list", "--lat", "70", "--lon", "-20", "--zone", "1", "--date", "21.6.1996",
                        "--days", "1", "--twilight", "3"])[1]
        self.assertEqual(day[5:9], ["immer hell"] * 4)


class SatelliteTest(unittest.TestCase):
    def test_visible_row_with_a_name_that_needs_quotes(self):
        name = 'Astra; "1KR" '
        rows = csv_rows(["sat", "--lat", "48.2", "--lon", "-16.37", "--sat", "-19.2", "--name", name])
        self.assertEqual(rows[0], ["Name", "Position (°)", "Position Ost/West", "Richtung (°)",
                                   "Richtung Ost/West", "Höhe (°)", "Entfernung (km)"])
        row = rows[1]
        self.assertEqual(row[:3], [name, "19.2", "Ost"])
        self.assertAlmostEqual(float(row[3]), 3.79, delta=0.01)
        self.assertEqual(row[4], "Ost")
        self.assertAlmostEqual(float(row[5]), 34.60, delta=0.01)
        self.assertAlmostEqual(float(row[6]), 38281, delta=1)

    def test_not_visible_row_has_empty_cells(self):
        rows = csv_rows(["sat", "--lat", "48.2", "--lon", "-16.37", "--sat", "120", "--name", "Gegenseite"])
        self.assertEqual(rows[1], ["Gegenseite", "120.0", "West", "", "", "", ""])

    def test_text_line(self):
        result = run("sat", "--lat", "48.2", "--lon", "-16.37", "--sat", "18")
        self.assertEqual(result.returncode, 0)
        self.assertRegex(result.stdout.decode(), r"^Satellit  Azimut 222\.5\d \(von Nord\)  Elevation 25\.5\d  Entfernung 3908\d km\n$")

    def test_positions_beyond_180_are_wrapped(self):
        for beyond, within in (("190", "-170"), ("-190", "170"), ("360", "0"), ("-180", "180")):
            with self.subTest(beyond):
                for command in ("sat", "skew", "point"):
                    wrapped = run(command, "--lat", "48.2", "--lon", "-16.37", "--sat", beyond)
                    plain = run(command, "--lat", "48.2", "--lon", "-16.37", "--sat", within)
                    self.assertEqual(wrapped.returncode, 0, wrapped.stderr)
                    self.assertEqual(wrapped.stdout, plain.stdout)
        self.assertEqual(run("sat", "--lat", "48.2", "--lon", "-16.37", "--sat", "361").returncode, 2)

    def test_due_north_is_zero(self):
        result = run("sat", "--lat", "-30", "--lon", "-19.2", "--sat", "-19.2")
        self.assertRegex(result.stdout.decode(), r"^Satellit  Azimut 0\.00 \(von Nord\)  Elevation 55\.04")


class FetchHelperTest(unittest.TestCase):
    def test_without_its_helper_sat_update_says_so(self):
        """kosmo alone, without kosmo-fetch beside it or installed."""
        with tempfile.TemporaryDirectory() as folder:
            alone = os.path.join(folder, "kosmo")
            with open(KOSMO, "rb") as source, open(alone, "wb") as copy:
                copy.write(source.read())
            os.chmod(alone, 0o755)
            for language, words in (((), "Hilfsprogramm kosmo-fetch"), (("--language", "en"), "helper program kosmo-fetch")):
                result = subprocess.run([alone, "sat-update", "--from", alone, *language], capture_output=True)
                self.assertEqual(result.returncode, 1)
                self.assertIn(words, result.stderr.decode("utf-8"))
            self.assertEqual(subprocess.run([alone, "sun", "--lat", "48.2", "--lon", "-16.37"],
                                            capture_output=True).returncode, 0)


class SkewTest(unittest.TestCase):
    def first_number(self, *place):
        result = run("skew", *place)
        self.assertEqual(result.returncode, 0, result.stderr)
        return float(result.stdout.decode().split()[0])

    def test_signs_and_meridian(self):
        cases = [
            ("Wien, Satellit östlich", ["--lat", "48.2", "--lon", "-16.37", "--sat", "-19.2"], -2.55),
            ("Wien, Satellit westlich", ["--lat", "48.2", "--lon", "-16.37", "--sat", "30"], 33.18),
            ("eigener Meridian", ["--lat", "50", "--lon", "-10", "--sat", "-10"], 0.0),
            ("Kapstadt, Satellit östlich", ["--lat", "-33.9", "--lon", "-18.4", "--sat", "-36"], 24.34),
        ]
        for name, place, expected in cases:
            with self.subTest(name):
                self.assertAlmostEqual(self.first_number(*place), expected, delta=0.01)

    def test_hidden_satellite_is_named(self):
        result = run("skew", "--lat", "48.2", "--lon", "-16.37", "--sat", "120")
        self.assertIn("Satellit ist nicht sichtbar", result.stdout.decode())


class PointTest(unittest.TestCase):
    def test_text_of_an_installer(self):
        result = run("point", "--lat", "48.2", "--lon", "-16.37", "--sat", "-19.2", "--zone", "1",
                     "--date", "1.7.2026", "--offset", "25", "--name", "Astra")
        self.assertEqual(result.returncode, 0, result.stderr)
        lines = result.stdout.decode().splitlines()
        self.assertEqual(lines[0], "Antennenausrichtung für Astra in 16.37 Ost, 48.20 Nord")
        self.assertIn("  Azimut           = 176.21° (von geographisch Nord über Ost)", lines)
        self.assertIn("  Halterungshöhe   = 9.60° (Offsetwinkel 25.0°)", lines)
        declination = next(line for line in lines if line.startswith("  Missweisung"))
        self.assertRegex(declination, r"= 5\.\d\d° Ost \(WMM2025, 01\.07\.2026\)$")
        compass = next(line for line in lines if line.startswith("  Kompassrichtung"))
        self.assertAlmostEqual(float(compass.split("=")[1].split("°")[0]),
                               176.21 - float(declination.split("=")[1].split("°")[0]), delta=0.011)
        self.assertEqual(result.stderr, b"")

    def test_csv_one_row_per_value(self):
        rows = csv_rows(["point", "--lat", "-33.87", "--lon", "-151.21", "--sat", "139", "--date", "1.7.2026"])
        values = {row[0]: row[1] for row in rows[1:]}
        self.assertEqual(rows[0], ["Größe", "Wert", "Einheit"])
        self.assertEqual(values["Richtung"], "-101.59")
        self.assertEqual(values["Azimut"], "78.41")
        self.assertAlmostEqual(float(values["Missweisung"]), 12.8, delta=0.2)
        self.assertEqual(values["Höhe"], "8.08")

    def test_outside_the_model_no_compass_number(self):
        result = run("point", "--lat", "48.2", "--lon", "-16.37", "--sat", "-19.2", "--date", "1.1.2031")
        self.assertIn("  Kompassrichtung  = nicht bekannt", result.stdout.decode().splitlines())

    def test_offset_beyond_35_is_refused(self):
        result = run("point", "--lat", "48.2", "--lon", "-16.37", "--sat", "-19.2", "--offset", "36")
        self.assertEqual(result.returncode, 2)


class OutageTest(unittest.TestCase):
    def test_vienna_spring_and_autumn(self):
        rows = csv_rows(["outage", *VIENNA, "--sat", "-19.2", "--year", "2024"])
        self.assertEqual(rows[0], ["Datum", "Beginn (UTC+1)", "Größte Annäherung (UTC+1)", "Ende (UTC+1)",
                                   "Kleinster Abstand (°)"])
        dates = [row[0] for row in rows[1:]]
        self.assertIn("2024-03-01", dates)
        self.assertIn("2024-10-11", dates)
        self.assertTrue(all(date[5:7] in ("02", "03", "10") for date in dates), dates)
        for row in rows[1:]:
            self.assertRegex(row[0], r"^2024-\d\d-\d\d$")
            start, closest, end = row[1:4]
            for time in (start, closest, end):
                self.assertRegex(time, r"^1[12]:\d\d$")
            self.assertTrue(start <= closest <= end, row)
            self.assertLessEqual(float(row[4]), 1.76)

    def test_bigger_dish_fewer_days(self):
        small = csv_rows(["outage", *VIENNA, "--sat", "-19.2", "--year", "2024"])
        big = csv_rows(["outage", *VIENNA, "--sat", "-19.2", "--year", "2024", "--diameter", "120"])
        self.assertLess(len(big), len(small))
        self.assertTrue({row[0] for row in big[1:]} < {row[0] for row in small[1:]})

    def test_text(self):
        result = run("outage", *VIENNA, "--sat", "-19.2", "--year", "2024", "--name", "Astra")
        text = result.stdout.decode()
        self.assertEqual(result.returncode, 0)
        self.assertTrue(text.startswith("Sonnenstörungen für Astra in 16.37 Ost, 48.20 Nord 2024\n"), text)
        self.assertIn("\n  Feeddrehung  = 2.55° gegen den Uhrzeigersinn (von hinten gesehen)\n", text)
        self.assertIn("\n  Keulenbreite = 2.99° (60 cm, 11.7 GHz), Sonne näher als 1.76°\n", text)
        self.assertRegex(text, r"\n  01\.03\.2024    11:\d\d     11:\d\d     1[12]:\d\d     0\.\d\d°\n")

    def test_hidden_satellite_has_none(self):
        rows = csv_rows(["outage", *VIENNA, "--sat", "120", "--year", "2024"])
        self.assertEqual(len(rows), 1)
        text = run("outage", *VIENNA, "--sat", "120", "--year", "2024").stdout.decode()
        self.assertIn("Satellit ist nicht sichtbar", text)


class PlanetsTest(unittest.TestCase):
    # 1 March 2023, evening in Vienna: Venus and Jupiter half a degree apart
    # low in the west, Mercury and Saturn beside the sun.
    EVENING = ["planets", *VIENNA, "--date", "1.3.2023", "--time", "19:00"]

    def test_text_and_csv_agree(self):
        rows = csv_rows(self.EVENING)
        self.assertEqual(rows[0][:9], ["Datum", "Zeit (UTC+1)", "Ort", "Planet", "Richtung (Grad von Nord)",
                                       "Höhe (Grad)", "Aufgang (UTC+1)", "Kulmination (UTC+1)",
                                       "Untergang (UTC+1)"])
        by_name = {row[3]: row for row in rows[1:]}
        self.assertEqual(sorted(by_name), sorted(["Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus",
                                                  "Neptun"]))
        for row in rows[1:]:
            self.assertEqual(row[:2], ["2023-03-01", "19:00"])
        venus, jupiter = by_name["Venus"], by_name["Jupiter"]
        self.assertLess(abs(float(venus[4]) - float(jupiter[4])), 1.0)
        self.assertLess(abs(float(venus[5]) - float(jupiter[5])), 1.0)
        self.assertEqual(venus[-1], "abends im Westen")
        self.assertEqual(by_name["Saturn"][-1], "nicht zu sehen, zu nah an der Sonne")
        self.assertLess(float(venus[9]), -3.5)
        self.assertRegex(venus[11], r"^\d+\.\d\d$")
        text = run(*self.EVENING).stdout.decode("utf-8")
        lines = text.splitlines()
        venus_at = next(i for i, line in enumerate(lines) if line.startswith("Venus"))
        self.assertIn(venus[6], lines[venus_at])
        self.assertRegex(lines[venus_at], r"Venus +2\d\d\.\d° \(W\)")
        self.assertEqual(lines[venus_at + 1].strip(), "abends im Westen")

    def test_polar_summer(self):
        rows = csv_rows(["planets", "--lat", "78", "--lon", "-15", "--zone", "1", "--date", "21.6.2023",
                         "--time", "12:00"])
        for row in rows[1:]:
            self.assertEqual(row[-1], "keine dunkle Nacht")
        jupiter = next(row for row in rows if row[3] == "Jupiter")
        self.assertEqual(jupiter[6], "immer sichtbar")
        self.assertEqual(jupiter[8], "immer sichtbar")

    def test_outside_the_theory_is_refused(self):
        for arguments in (["--date", "1.1.3500"], ["--date", "31.12.999", "--csv"], ["--date", "1.1.3001", "--csv"]):
            with self.subTest(arguments):
                result = run("planets", *VIENNA, *arguments)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertIn("nur für die Jahre 1000 bis 3000", result.stderr.decode("utf-8"))
        for date in ("1.1.1000", "31.12.3000"):
            with self.subTest(date):
                result = run("planets", *VIENNA, "--date", date, "--csv")
                self.assertEqual(result.returncode, 0)
                self.assertEqual(len(csv_rows(["planets", *VIENNA, "--date", date])), 8)


class CommandLineTest(unittest.TestCase):
    def test_help_describes_every_command(self):
        result = run("--help")
        self.assertEqual(result.returncode, 0)
        self.assertEqual(result.stderr, b"")
        text = result.stdout.decode()
        for command in ("list", "sun", "moon", "sat", "skew", "outage"):
            self.assertRegex(text, rf"\n  {command} ")
        for option in ("--year", "--diameter", "--frequency", "--csv", "--sat", "--lon"):
            self.assertIn(option, text)

    def test_edge_dates_and_times_are_taken(self):
        for arguments in (["--date", "29.2.2024", "--time", "23:59"], ["--date", "29.2.1500", "--time", "0:00"],
                          ["--date", "31.12.2024", "--time", "07:05"]):
            with self.subTest(arguments):
                self.assertEqual(run("sun", *VIENNA, *arguments).returncode, 0)

    def test_bad_command_lines(self):
        cases = [
            ("no command", []),
            ("unknown command", ["planet"]),
            ("latitude out of range", ["skew", "--lat", "91"]),
            ("unknown option", ["list", "--foo", "1"]),
            ("option without value", ["outage", "--year"]),
            ("not a number", ["sat", "--sat", "19,2"]),
            ("not in decimal notation", ["sat", "--sat", "0x10"]),
            ("not a finite number", ["outage", "--lon", "nan"]),
            ("infinite zone", ["outage", "--zone", "inf"]),
            ("huge zone", ["outage", "--zone", "1e300"]),
            ("zone beyond any on earth", ["sun", "--zone", "15"]),
            ("zone west of any on earth", ["list", "--zone", "-13"]),
            ("longitude beyond the date line", ["sat", "--lon", "181"]),
            ("huge longitude", ["sun", "--lon", "-1e300"]),
            ("diameter too small", ["outage", "--diameter", "10"]),
            ("frequency too high", ["outage", "--frequency", "100"]),
            ("year zero", ["outage", "--year", "0"]),
            ("csv for sun", ["sun", "--csv"]),
            ("csv for skew", ["skew", "--csv"]),
            ("unknown command with --help", ["bogus", "--help"]),
            ("unknown command with --csv", ["bogus", "--csv"]),
            ("time not a time", ["sun", "--time", "abc"]),
            ("time beyond the day", ["sun", "--time", "25:99"]),
            ("time without minutes", ["moon", "--time", "12"]),
            ("minutes beyond the hour", ["sun", "--time", "12:60"]),
            ("day beyond february", ["sun", "--date", "31.2.2024"]),
            ("29 february of a common year", ["list", "--date", "29.2.2023"]),
            ("29 february of a gregorian century", ["list", "--date", "29.2.1900"]),
            ("31 april", ["moon", "--date", "31.4.2024"]),
        ]
        for name, arguments in cases:
            with self.subTest(name):
                result = run(*arguments)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, b"")
                self.assertIn("Aufruf: kosmo".encode(), result.stderr)
                self.assertIn(b"usage: kosmo", run(*arguments, "--language", "en").stderr)


ENGLISH = {"LANG": "en_US.UTF-8"}
SUN = ["sun", *VIENNA, "--date", "21.6.1996", "--time", "12:00"]


class LanguageChoiceTest(unittest.TestCase):
    def test_environment_and_option(self):
        cases = [
            ("no locale", {}, [], "Sonne"),
            ("C locale", {"LANG": "C"}, [], "Sonne"),
            ("German locale", {"LANG": "de_DE.UTF-8"}, [], "Sonne"),
            ("English locale", ENGLISH, [], "Sun"),
            ("British locale in LC_MESSAGES", {"LC_MESSAGES": "en_GB.UTF-8"}, [], "Sun"),
            ("LC_ALL before LANG", {"LC_ALL": "en_GB.UTF-8", "LANG": "de_DE.UTF-8"}, [], "Sun"),
            ("LANGUAGE before the locale", {"LANGUAGE": "fr:en:de", "LANG": "de_DE.UTF-8"}, [], "Sun"),
            ("LANGUAGE ignored under C", {"LANGUAGE": "en", "LANG": "C"}, [], "Sonne"),
            ("untranslated language", {"LANG": "fr_FR.UTF-8"}, [], "Sonne"),
            ("--language en over a German locale", {"LANG": "de_DE.UTF-8"}, ["--language", "en"], "Sun"),
            ("--language de over an English locale", ENGLISH, ["--language", "de"], "Sonne"),
            ("the last --language", {}, ["--language", "de", "--language", "en"], "Sun"),
        ]
        for name, locale, option, heading in cases:
            with self.subTest(name):
                result = run(*SUN, *option, locale=locale)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout.decode().split()[0], heading)

    def test_bad_language_is_refused_in_the_environments_language(self):
        for locale, usage in (({}, "Aufruf: kosmo"), (ENGLISH, "usage: kosmo")):
            with self.subTest(usage):
                result = run(*SUN, "--language", "fr", locale=locale)
                self.assertEqual(result.returncode, 2)
                self.assertIn(usage, result.stderr.decode())

    def test_message_before_the_option_follows_it(self):
        result = run("list", "--foo", "1", "--language", "en")
        self.assertEqual(result.stderr.decode().splitlines()[0], "kosmo: bad option or value: --foo 1")
        result = run("list", "--foo", "1", "--language", "de", locale=ENGLISH)
        self.assertEqual(result.stderr.decode().splitlines()[0], "kosmo: unbekannte Option oder ungültiger Wert: --foo 1")

    def test_german_output_is_the_same_however_german_is_chosen(self):
        commands = [
            SUN,
            ["moon", *VIENNA, "--date", "4.1.1996"],
            ["list", *VIENNA, "--date", "1.1.1996", "--days", "10"],
            ["list", "--lat", "70", "--lon", "-20", "--zone", "1", "--date", "21.6.1996", "--days", "2"],
            ["sat", "--lat", "48.2", "--lon", "-16.37", "--sat", "18"],
            ["skew", "--lat", "48.2", "--lon", "-16.37", "--sat", "120"],
            ["planets", *VIENNA, "--date", "1.3.2023", "--time", "19:00"],
            ["outage", *VIENNA, "--sat", "-19.2", "--year", "2024"],
            ["list", "--foo", "1"],
            ["--help"],
        ]
        for command in commands:
            with self.subTest(" ".join(command)):
                unset = run(*command)
                german = run(*command, locale={"LANG": "de_DE.UTF-8"})
                self.assertEqual((german.stdout, german.stderr), (unset.stdout, unset.stderr))
                self.assertEqual(run(*command, "--language", "de", locale=ENGLISH).stdout, unset.stdout)


class EnglishTest(unittest.TestCase):
    def english(self, *arguments):
        result = run(*arguments, locale=ENGLISH)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout.decode("utf-8")

    def test_own_lines(self):
        cases = [
            ("sun", SUN, r"^Sun  RA 6\.\d{4} h  Dec 23\.\d{4}  Az \d+\.\d{4}  El \d+\.\d{4}  visible\n"
                         r"  Rise 03:54  Set 19:58\n  Day 16\.0779 h  Night 7\.9221 h\n$"),
            ("midnight sun", ["sun", "--lat", "80", "--lon", "0", "--date", "21.6.1996"], r"\n  Rise  a\.v   Set  a\.v \n"),
            ("polar night", ["sun", "--lat", "80", "--lon", "0", "--date", "21.12.1996"], r"\n  Rise  n\.v   Set  n\.v \n"),
            ("moon a day before full", ["moon", *VIENNA, "--date", "4.1.1996"],
             r"^Moon  .*\n  Rise 15:30  Set 06:10\n  waxing, 1 day to full moon\n$"),
            ("waning moon", ["moon", *VIENNA, "--date", "10.1.1996"], r"\n  waning, \d+ days to new moon\n$"),
            ("satellite", ["sat", "--lat", "48.2", "--lon", "-16.37", "--sat", "18"],
             r"^Satellite  Azimuth 222\.5\d \(from north\)  Elevation 25\.5\d  Distance 3908\d km\n$"),
            ("hidden satellite", ["skew", "--lat", "48.2", "--lon", "-16.37", "--sat", "120"],
             r"^31\.86 degrees feed skew \(positive clockwise, seen from behind towards the satellite\)\n"
             r"  Satellite is not visible\n$"),
            ("planets heading", ["planets", *VIENNA, "--date", "1.3.2023", "--time", "19:00"],
             r"^Planets on 01\.03\.2023 19:00 \(zone 1\.0\)\n"),
        ]
        for name, arguments, pattern in cases:
            with self.subTest(name):
                self.assertRegex(self.english(*arguments), pattern)

    def test_list_lines_keep_their_columns(self):
        cases = [
            ("weekdays and full moon", ["list", *VIENNA, "--date", "1.1.1996", "--days", "7"],
             ["MO", "TU", "WE", "TH", "FR", "SA", "SU"], "  1996-01-05 FR    16:22    06:55 F   "),
            ("polar day", ["list", "--lat", "70", "--lon", "-20", "--zone", "1", "--date", "21.6.1996", "--days", "1",
                           "--twilight", "3"], ["FR"], " +     always light      always light    "),
            ("moon always up in the polar night", ["list", "--lat", "78", "--lon", "-20", "--zone", "1",
                                                   "--date", "1.1.1996", "--days", "1"],
             ["MO"], "  1996-01-01 MO    always visible      always dark     "),
            ("moon never up", ["list", "--lat", "78", "--lon", "-20", "--zone", "1", "--date", "15.1.1996",
                               "--days", "1"], ["MO"], "  1996-01-15 MO    never visible       always dark     "),
        ]
        for name, arguments, weekdays, english in cases:
            with self.subTest(name):
                german = run(*arguments).stdout.decode().splitlines()
                lines = self.english(*arguments).splitlines()
                self.assertEqual([line.split()[1] for line in lines], weekdays)
                self.assertEqual([len(line) for line in lines], [len(line) for line in german])
                self.assertIn(english, "\n".join(lines))
                for line in lines:
                    self.assertNotRegex(line, r"immer|sichtbar|hell|dunkel| V |\b(SO|DI|MI|DO)\b")

    def test_messages(self):
        cases = [
            (["sat-update"], "kosmo: sat-update needs --from FILE_OR_URL"),
            (["sun", "--csv"], "kosmo: sun has no CSV output"),
            (["planet"], "kosmo: unknown command: planet"),
            (["bogus", "--help"], "kosmo: unknown command: bogus"),
            (["outage", "--year"], "kosmo: option without a value: --year"),
            ([], "kosmo: no command given"),
        ]
        for arguments, message in cases:
            with self.subTest(message):
                result = run(*arguments, locale=ENGLISH)
                self.assertEqual(result.returncode, 2)
                lines = result.stderr.decode().splitlines()
                self.assertEqual(lines[0], message)
                self.assertTrue(lines[1].startswith("usage: kosmo "))

    def test_update_without_element_sets(self):
        with tempfile.NamedTemporaryFile(suffix=".tle") as empty:
            for locale, tail in ((ENGLISH, " holds no element sets; the satellite list is left unchanged."),
                                 ({}, " enthält keine Bahnelemente; die Satellitenliste bleibt unverändert.")):
                with self.subTest(tail):
                    result = run("sat-update", "--from", empty.name, locale=locale)
                    self.assertEqual(result.returncode, 1)
                    self.assertEqual(result.stderr.decode("utf-8"), f"kosmo: {empty.name}{tail}\n")

    def test_german_messages(self):
        cases = [
            (["sat-update"], "kosmo: sat-update braucht --from DATEI_ODER_ADRESSE"),
            (["sun", "--csv"], "kosmo: sun hat keine CSV-Ausgabe"),
            (["planet"], "kosmo: unbekannter Befehl: planet"),
            (["bogus", "--help"], "kosmo: unbekannter Befehl: bogus"),
            (["outage", "--year"], "kosmo: Option ohne Wert: --year"),
            ([], "kosmo: kein Befehl angegeben"),
        ]
        for arguments, message in cases:
            with self.subTest(message):
                lines = run(*arguments).stderr.decode().splitlines()
                self.assertEqual(lines[0], message)
                self.assertTrue(lines[1].startswith("Aufruf: kosmo "))


# German words of kosmo's texts, reports and CSV that no English output
# holds, matched as whole words.
GERMAN_WORDS = ("Richtung", "Höhe", "Ost", "Nord", "Süd", "Datum", "Wochentag", "Satellit", "Merkur", "Neptun",
                "Planeten", "Helligkeit", "Sonnenstörungen", "Antennenausrichtung", "Feeddrehung", "Keulenbreite",
                "Beginn", "Mitte", "Ende", "Abstand", "Ort", "Größe", "Wert", "Einheit", "Aufgang", "Untergang",
                "abends", "sichtbar", "nicht", "immer", "hell", "dunkel", "Entfernung", "Sonne", "Mond", "Tage",
                "Grad", "Vorgabe", "ja", "nein", "Datei", "Bahnelemente", "Gelesen", "Befehl")
EVENING = ["planets", *VIENNA, "--date", "1.3.2023", "--time", "19:00"]
OUTAGE = ["outage", *VIENNA, "--sat", "-19.2", "--year", "2024", "--name", "Astra"]
POINT = ["point", *VIENNA, "--sat", "-19.2", "--date", "1.7.2026", "--offset", "25", "--name", "Astra"]
# Every command with its CSV form where it has one (name, arguments,
# whether --csv applies).
EVERY_COMMAND = [
    ("list of the polar day", ["list", "--lat", "70", "--lon", "-20", "--zone", "1", "--date", "21.6.1996",
                               "--days", "2", "--twilight", "3"], True),
    ("list of the polar night", ["list", "--lat", "78", "--lon", "-20", "--zone", "1", "--date", "1.1.1996",
                                 "--days", "20"], True),
    ("sun", SUN, False),
    ("sun in the polar night", ["sun", "--lat", "80", "--lon", "0", "--date", "21.12.1996"], False),
    ("moon", ["moon", *VIENNA, "--date", "10.1.1996"], False),
    ("sat", ["sat", "--lat", "48.2", "--lon", "-16.37", "--sat", "-19.2", "--name", "Astra"], True),
    ("sat not visible", ["sat", "--lat", "48.2", "--lon", "-16.37", "--sat", "120"], True),
    ("skew not visible", ["skew", "--lat", "48.2", "--lon", "-16.37", "--sat", "120"], False),
    ("outage", OUTAGE, True),
    ("outage of a hidden satellite", ["outage", *VIENNA, "--sat", "120", "--year", "2024"], True),
    ("point", POINT, True),
    ("point of a hidden satellite", ["point", *VIENNA, "--sat", "120", "--date", "1.7.2026"], True),
    ("point outside the magnetic model", ["point", *VIENNA, "--sat", "-19.2", "--date", "1.1.2031"], True),
    ("planets", EVENING, True),
    ("planets in the polar summer", ["planets", "--lat", "78", "--lon", "-15", "--zone", "1",
                                     "--date", "21.6.2023", "--time", "12:00"], True),
    ("planets outside the theory", ["planets", *VIENNA, "--date", "1.1.3500"], False),
    ("sat-update of a missing file", ["sat-update", "--from", "/nonexistent/elements.tle"], False),
    ("help", ["--help"], False),
]


def german_words_in(text):
    return [word for word in GERMAN_WORDS if re.search(rf"(?<!\w){word}(?!\w)", text)]


class EveryCommandInEnglishTest(unittest.TestCase):
    def cases(self):
        for name, arguments, has_csv in EVERY_COMMAND:
            yield name, arguments
            if has_csv:
                yield name + " as CSV", [*arguments, "--csv"]

    def test_english_holds_no_german_word(self):
        for name, arguments in self.cases():
            with self.subTest(name):
                english = run(*arguments, locale=ENGLISH)
                german = run(*arguments)
                self.assertEqual(english.returncode, german.returncode)
                self.assertIn(english.returncode, (0, 1, 2), english.stderr)
                english_text = (english.stdout + english.stderr).decode("utf-8")
                german_text = (german.stdout + german.stderr).decode("utf-8")
                self.assertEqual(german_words_in(english_text), [], english_text)
                self.assertNotEqual(german_words_in(german_text), [], german_text)

    def test_german_is_the_same_under_an_english_locale(self):
        for name, arguments in self.cases():
            with self.subTest(name):
                german = run(*arguments)
                chosen = run(*arguments, "--language", "de", locale=ENGLISH)
                self.assertEqual((chosen.returncode, chosen.stdout, chosen.stderr),
                                 (german.returncode, german.stdout, german.stderr))

    def test_english_reports_and_csv(self):
        outage = run(*OUTAGE, locale=ENGLISH).stdout.decode("utf-8").splitlines()
        self.assertEqual(outage[0], "Sun outages for Astra at 16.37 East, 48.20 North 2024")
        self.assertEqual(outage[1].split("=")[0].strip(), "Satellite")
        point = run(*POINT, locale=ENGLISH).stdout.decode("utf-8").splitlines()
        self.assertEqual(point[0], "Dish pointing for Astra at 16.37 East, 48.20 North")
        cases = [
            ("sat", ["sat", "--lat", "48.2", "--lon", "-16.37", "--sat", "-19.2"],
             ["Name", "Position (°)", "Position east/west", "Direction (°)", "Direction east/west", "Elevation (°)",
              "Distance (km)"]),
            ("outage", OUTAGE, ["Date", "Start (UTC+1)", "Closest approach (UTC+1)", "End (UTC+1)",
                                "Smallest separation (°)"]),
            ("point", POINT, ["Quantity", "Value", "Unit"]),
        ]
        for name, arguments, header in cases:
            with self.subTest(name):
                result = run(*arguments, "--csv", locale=ENGLISH)
                rows = list(csv.reader(io.StringIO(result.stdout.decode("utf-8"), newline="")))
                self.assertEqual(rows[0], header)
        point_rows = {row[0]: row[1] for row in csv_rows([*POINT, "--language", "en"])[1:]}
        self.assertEqual(point_rows["Visible"], "yes")
        planets = {row[3] for row in csv_rows([*EVENING, "--language", "en"])[1:]}
        self.assertEqual(planets, {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"})


class HelpTest(unittest.TestCase):
    COMMANDS = ("list", "sun", "moon", "sat", "skew", "outage", "point", "planets", "sat-update")
    OPTIONS = ("--lat", "--lon", "--zone", "--date", "--time", "--days", "--twilight", "--kind", "--sat", "--name",
               "--year", "--diameter", "--frequency", "--offset", "--from", "--out", "--force", "--csv", "--csv-separator", "--language", "--help")

    def test_both_languages_describe_everything(self):
        cases = [
            ("German", {}, [], "Befehle:", "Optionen:", "Commands:"),
            ("English", ENGLISH, [], "Commands:", "Options:", "Befehle:"),
            ("English before the command", {}, ["--language", "en"], "Commands:", "Options:", "Befehle:"),
            ("after a command", {}, ["list"], "Befehle:", "Optionen:", "Commands:"),
        ]
        for name, locale, option, commands, options, other in cases:
            with self.subTest(name):
                result = run(*option, "--help", locale=locale)
                self.assertEqual(result.returncode, 0)
                self.assertEqual(result.stderr, b"")
                text = result.stdout.decode("utf-8")
                self.assertIn(f"\n{commands}\n", text)
                self.assertIn(f"\n{options}\n", text)
                self.assertNotIn(other, text)
                for command in self.COMMANDS:
                    self.assertRegex(text, rf"\n  {command} ")
                for option in self.OPTIONS:
                    self.assertRegex(text, rf"\n  {option} ")

if __name__ == "__main__":
    KOSMO = sys.argv.pop(1)
    unittest.main(verbosity=2)
