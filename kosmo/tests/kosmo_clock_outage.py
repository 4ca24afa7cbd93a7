# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The sun outages by the clock of a place's region: every time of
`kosmo outage --tz REGION` equals the same search in UTC shown on the
clock that Python's zoneinfo gives for its moment, with the offset named
in the line and in the CSV; a region that never changes its clock gives
the fixed zone's output but for the zone texts.

Arguments: the kosmo executable."""
import datetime
import re
import subprocess
import sys
import unittest
from zoneinfo import ZoneInfo

KOSMO = sys.argv.pop(1)
LINE = re.compile(r"^  (\d\d)\.(\d\d)\.(\d{4})    (\d\d:\d\d)     (\d\d:\d\d)     (\d\d:\d\d)     (\S+)°(?:  (UTC\S*))?")


def outage(*arguments):
    result = subprocess.run([KOSMO, "outage", "--language", "de", *arguments], capture_output=True, check=True)
    return result.stdout.decode("utf-8")


def days(text):
    return [LINE.match(line).groups() for line in text.splitlines() if LINE.match(line)]


def offset_text(delta):
    minutes = int(delta.total_seconds() // 60)
    if minutes == 0:
        return "UTC"
    sign = "+" if minutes > 0 else "-"
    hours, rest = divmod(abs(minutes), 60)
    return f"UTC{sign}{hours}" + (f":{rest:02d}" if rest else "")


def on_clock(day, time, region):
    """A UTC date and time of the search as the region's clock shows it."""
    utc = datetime.datetime.strptime(f"{day} {time}", "%d.%m.%Y %H:%M").replace(tzinfo=datetime.timezone.utc)
    return utc.astimezone(ZoneInfo(region))


class ClockOutages(unittest.TestCase):
    CASES = (
        # place, satellite (west positive), year, region
        (("--lat", "48.21N", "--lon", "16.37E"), "-19.2", "2027", "Europe/Vienna"),
        (("--lat", "48.21N", "--lon", "16.37E"), "-13", "2027", "Europe/Vienna"),
        (("--lat", "33.87S", "--lon", "151.21E"), "-156", "2027", "Australia/Sydney"),
        (("--lat", "21.31N", "--lon", "157.86W"), "137", "2027", "Pacific/Honolulu"),
    )

    def test_every_time_is_the_utc_search_on_the_clock_of_its_moment(self):
        for place, satellite, year, region in self.CASES:
            with self.subTest(region=region, satellite=satellite):
                common = (*place, "--sat", satellite, "--year", year)
                in_utc = days(outage(*common, "--zone", "0"))
                by_clock = days(outage(*common, "--tz", region))
                self.assertTrue(in_utc)
                self.assertEqual(len(in_utc), len(by_clock))
                for utc_day, clock_day in zip(in_utc, by_clock):
                    start = on_clock(utc_day[0] + "." + utc_day[1] + "." + utc_day[2], utc_day[3], region)
                    shown = [start.strftime("%d"), start.strftime("%m"), start.strftime("%Y")]
                    for column in (3, 4, 5):
                        clock = on_clock(f"{utc_day[0]}.{utc_day[1]}.{utc_day[2]}", utc_day[column], region)
                        shown.append(clock.strftime("%H:%M"))
                    shown += [utc_day[6], offset_text(start.utcoffset())]
                    self.assertEqual(list(clock_day), shown)

    def test_vienna_in_october_peaks_at_half_past_twelve_in_summer_time(self):
        text = outage("--lat", "48.21N", "--lon", "16.37E", "--sat", "-19.2", "--year", "2027", "--tz", "Europe/Vienna")
        october = [day for day in days(text) if day[1] == "10"]
        self.assertTrue(october)
        self.assertIn(("11", "10", "2027", "12:21", "12:28", "12:35", "0.11", "UTC+2"), october)
        self.assertIn("Europe/Vienna", text)

    def test_the_csv_names_each_rows_offset_where_it_changes(self):
        common = ("--lat", "48.21N", "--lon", "16.37E", "--sat", "-19.2", "--year", "2027", "--csv")
        rows = outage(*common, "--tz", "Europe/Vienna").splitlines()
        self.assertTrue(rows[0].endswith(";Zeitzone"))
        self.assertNotIn("(UTC", rows[0])
        self.assertEqual({row.rsplit(";", 1)[1] for row in rows[1:]}, {"UTC+1", "UTC+2"})
        # One offset all year: the heads name it, as with a fixed zone.
        honolulu = ("--lat", "21.31N", "--lon", "157.86W", "--sat", "137", "--year", "2027", "--csv")
        self.assertEqual(outage(*honolulu, "--tz", "Pacific/Honolulu"), outage(*honolulu, "--zone", "-10"))


if __name__ == "__main__":
    unittest.main()
