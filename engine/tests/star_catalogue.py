# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Compares the engine's star catalogue (engine/stars.cpp) with PyEphem's list
of bright stars (Hipparcos positions brought to J2000.0 with their proper
motion). The catalogue's rows are rounded to 0.1 degree at J2000.0, so a row
more than 0.3 degree from its star is wrong. Rows whose star PyEphem does not
list are named and passed over. Prints the largest and the rms difference
even when every row passes. Usage: star_catalogue.py path/to/stars.cpp"""
import math
import re
import sys

import ephem
import ephem.stars

LIMIT = 0.3  # degrees on the sky

# The catalogue's names (German spellings, other names, constellation
# numbers) and the names of the same stars in PyEphem's list.
SAME_STAR = {
    "Benetnasch": "Alkaid", "Phekta": "Phecda", "Atair": "Altair", "Wega": "Vega",
    "Arktur": "Arcturus", "Kastor": "Castor", "Berteigeuze": "Betelgeuse",
    "Alderbaran": "Aldebaran", "Prokyon": "Procyon", "Albireo": "Albereo", "Alfrik": "Alfirk",
    "Alamak": "Almach", "Plejaden": "Alcyone",
    "Aql 3": "Tarazed", "Lyr 1": "Sulafat", "Lyr 3": "Sheliak",
    "Sco 3": "Shaula", "Boo 3": "Izar", "Vir 3": "Vindemiatrix",
    "Cru 1": "Mimosa", "Cru 2": "Gacrux", "Cru 3": "Acrux", "Leo 4": "Algieba",
    "Gem 5": "Alhena", "Cma 2": "Wezen", "Cma 3": "Adhara", "Cma 5": "Mirzam",
    "Aur 2": "Menkalinan", "Ori 2": "Saiph", "Ori 3": "Alnitak", "Ori 4": "Alnilam",
    "Ori 5": "Mintaka", "Dra 1": "Eltanin",
}
# Two rows carry a name that another star of the list has: the second
# "Schedir" is Cygnus' Sadr, Perseus' "Algenib" is Mirfak.
SAME_STAR_IN_GROUP = {("Schedir", 4): "Sadr", ("Algenib", 16): "Mirfak", ("Schedir", 2): "Schedar"}


def catalogue(path):
    text = open(path, encoding="utf-8").read()
    rows = re.findall(r'\{(-?[\d.]+), (-?[\d.]+), "([^"]*)", (\d+)\}', text)
    return [(float(ra), float(dec), name.strip(), int(group)) for ra, dec, name, group in rows]


def separation(ra1, dec1, ra2, dec2):
    return math.degrees(float(ephem.separation((math.radians(ra1), math.radians(dec1)),
                                                (math.radians(ra2), math.radians(dec2)))))


def main():
    rows = catalogue(sys.argv[1])
    assert len(rows) == 125, len(rows)
    known = set(ephem.stars.stars)
    wrong, checked, unlisted = [], [], []
    for index, (ra, dec, name, group) in enumerate(rows[:-1]):
        star = SAME_STAR_IN_GROUP.get((name, group), SAME_STAR.get(name, name))
        if star not in known:
            unlisted.append(f"{index} {name}")
            continue
        body = ephem.star(star)
        body.compute(ephem.J2000, epoch=ephem.J2000)
        true_ra, true_dec = math.degrees(body.a_ra), math.degrees(body.a_dec)
        off = separation(ra, dec, true_ra, true_dec)
        checked.append(off)
        if off > LIMIT:
            wrong.append(f"{index} {name} ({star}): {ra:.1f} {dec:.1f} against {true_ra:.2f} {true_dec:.2f}, "
                         f"{off:.2f} degrees off")
    rms = math.sqrt(sum(off * off for off in checked) / len(checked))
    print(f"{len(checked)} rows compared, max={max(checked):.3f} rms={rms:.3f} degrees")
    print("not in PyEphem's list: " + ", ".join(unlisted))
    for line in wrong:
        print("WRONG " + line)
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
