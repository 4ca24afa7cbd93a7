#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes STERNE.DAT, the star map's catalogue, from Debian's stellarium-data.

The package (GPL-2.0-or-later) holds under /usr/share/stellarium/:
- stars/default/stars_0_0v0_8.cat: the Hipparcos stars to about magnitude 6
  in a binary zone file (read below);
- stars/default/stars_1_0v0_8.cat: the fainter ones to 7.5, of which only
  the few that a constellation figure needs are taken;
- stars/default/hip_pm.dat: the proper motions by Hipparcos number;
- skycultures/western/constellationship.fab, constellation_names.eng.fab,
  star_names.fab: the usual figures of the 88 constellations as pairs of
  Hipparcos numbers, their Latin names and the stars' proper names;
- translations/stellarium-skycultures/de.qm: the German names (a Qt
  catalogue, turned into text with the toolkit's lconvert).

The zone file: a header of eight little-endian 32-bit words (magic
0x835f040a, type 0, major 0, minor 8, level, the faintest-but-one magnitude
bound in milli-magnitudes, the magnitude range in milli-magnitudes, the
number of magnitude steps), then the number of stars of each zone of the
level's geodesic grid (20 * 4^level zones: the faces of an icosahedron,
each divided into four per level), then the stars zone by zone, 28 bytes
each: the Hipparcos number (24 bits) and a component byte, the position as
two signed 32-bit offsets along the zone's two axes, the colour index byte
(B-V = byte / 31.75 - 0.5), the magnitude step byte, and fields not used
here. A zone's centre is the normalised sum of its three corners; its first
axis points east (north pole cross centre), its second north; the offsets
are scaled so that 2^31 - 1 reaches the farthest corner of any zone, seen
from its zone's centre in the tangent plane. Positions are ICRS at the
epoch J2000.0.

The output is UTF-8 text with LF line ends, comment lines starting with
"#", and three kinds of lines, fields separated by TAB:

    S  hip  ra  dec  pmra  pmdec  vmag  bv
       a star: Hipparcos number, right ascension and declination in degrees
       (ICRS, epoch J2000.0), proper motion in right ascension (times the
       cosine of the declination) and in declination in mas per year, the
       visual magnitude and B-V; brightest first
    K  abbreviation  German name  English name  hip-hip hip-hip ...
       a constellation and the lines of its figure
    N  hip  German name  English name
       the proper name of a star

Usage: make_starmap.py [STELLARIUM_FOLDER [OUTPUT]]
"""
import math
import os
import re
import struct
import subprocess
import sys
import tempfile

FAINTEST = 6.0
MAGIC = 0x835F040A
RECORD = 28
POSITION_LIMIT = 0x7FFFFFFF
# The sky culture's references: the IAU's catalogue of star names, its
# naming page, and Kunitzsch and Smart's dictionary of modern star names.
IAU_REFERENCES = {"6", "12"}
COMMON_REFERENCES = {"1"}

# Names that German almanacs and star maps spell their own way; the
# catalogue's German translation keeps most of them in their English form.
GERMAN_STAR_NAMES = {
    "Canopus": "Kanopus",
    "Arcturus": "Arktur",
    "Vega": "Wega",
    "Capella": "Kapella",
    "Procyon": "Prokyon",
    "Betelgeuse": "Beteigeuze",
    "Altair": "Atair",
    "Castor": "Kastor",
    "Polaris": "Polarstern",
    # and translations that no German star map uses
    "Sualocin": "Sualocin",
    "Terebellum": "Terebellum",
}


def normalised(v):
    n = math.sqrt(sum(x * x for x in v))
    return [x / n for x in v]


def cross(a, b):
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]]


def dot(a, b):
    return sum(x * y for x, y in zip(a, b))


def icosahedron():
    """The 20 faces of the grid's icosahedron, each as three corners."""
    golden = (1 + math.sqrt(5)) / 2
    b = 1 / math.sqrt(1 + golden * golden)
    a = b * golden
    corners = [(a, -b, 0), (a, b, 0), (-a, b, 0), (-a, -b, 0), (0, a, -b), (0, a, b),
               (0, -a, b), (0, -a, -b), (-b, 0, a), (b, 0, a), (b, 0, -a), (-b, 0, -a)]
    faces = [(1, 0, 10), (0, 1, 9), (0, 9, 6), (9, 8, 6), (0, 7, 10), (6, 7, 0), (7, 6, 3),
             (6, 8, 3), (11, 10, 7), (7, 3, 11), (3, 2, 11), (2, 3, 8), (10, 11, 4), (2, 4, 11),
             (5, 4, 2), (2, 8, 5), (4, 1, 10), (4, 5, 1), (5, 9, 1), (8, 9, 5)]
    return [[corners[i] for i in face] for face in faces]


def grid(level):
    """The zones of a level in the file's order, each as three corners."""
    zones = icosahedron()
    for _ in range(level):
        finer = []
        for c0, c1, c2 in zones:
            m0 = normalised([p + q for p, q in zip(c1, c2)])
            m1 = normalised([p + q for p, q in zip(c2, c0)])
            m2 = normalised([p + q for p, q in zip(c0, c1)])
            finer += [[c0, m2, m1], [m2, c1, m0], [m1, m0, c2], [m0, m1, m2]]
        zones = finer
    return zones


def zone_frames(level):
    """Each zone's centre and axes, and the scale of the position offsets."""
    frames = []
    scale = 0.0
    for corners in grid(level):
        centre = normalised([sum(c[k] for c in corners) for k in range(3)])
        east = normalised(cross((0, 0, 1), centre))
        north = normalised(cross(centre, east))
        for corner in corners:
            d = [corner[k] - centre[k] for k in range(3)]
            mu0, mu1 = dot(d, east), dot(d, north)
            f = 1 / math.sqrt(1 - mu0 * mu0 - mu1 * mu1)
            scale = max(scale, abs(mu0) * f, abs(mu1) * f)
        frames.append((centre, east, north))
    return frames, scale / POSITION_LIMIT


def read_zone_file(path):
    """{hip: (ra, dec, vmag, bv)} of a zone file, the brightest component of each."""
    data = open(path, "rb").read()
    magic, kind, _major, _minor, level, mag_min, mag_range, mag_steps = struct.unpack_from("<Iiiiiiii", data, 0)
    if magic != MAGIC or kind != 0:
        sys.exit("%s: not a zone file of Hipparcos stars" % path)
    frames, scale = zone_frames(level)
    counts = struct.unpack_from("<%dI" % len(frames), data, 32)
    offset = 32 + 4 * len(frames)
    stars = {}
    for (centre, east, north), count in zip(frames, counts):
        for _ in range(count):
            record = data[offset:offset + RECORD]
            offset += RECORD
            hip = record[0] | record[1] << 8 | record[2] << 16
            x0, x1 = struct.unpack_from("<ii", record, 4)
            v = normalised([centre[k] + scale * (x0 * east[k] + x1 * north[k]) for k in range(3)])
            ra = math.degrees(math.atan2(v[1], v[0])) % 360.0
            dec = math.degrees(math.asin(max(-1.0, min(1.0, v[2]))))
            vmag = (mag_min + record[13] * mag_range / mag_steps) / 1000.0
            bv = record[12] / 31.75 - 0.5
            if hip > 0 and (hip not in stars or vmag < stars[hip][2]):
                stars[hip] = (ra, dec, vmag, bv)
    if offset != len(data):
        sys.exit("%s: %d bytes after the last star" % (path, len(data) - offset))
    return stars


def read_proper_motions(path):
    motions = {}
    for line in open(path, encoding="utf-8"):
        fields = line.split()
        if fields and not line.startswith("#"):
            motions[int(fields[0])] = (float(fields[1]), float(fields[2]))
    return motions


def read_figures(path):
    """[(abbreviation, [(hip, hip), ...])] in the file's order."""
    figures = []
    for line in open(path, encoding="utf-8"):
        fields = line.split()
        if len(fields) < 2 or line.startswith("#"):
            continue
        numbers = [int(f) for f in fields[2:]]
        if len(numbers) != 2 * int(fields[1]):
            sys.exit("%s: %s has %d numbers for %s lines" % (path, fields[0], len(numbers), fields[1]))
        figures.append((fields[0], list(zip(numbers[0::2], numbers[1::2]))))
    return figures


def read_constellation_names(path):
    names = {}
    for line in open(path, encoding="utf-8"):
        match = re.match(r'^(\w+)\s+"([^"]+)"', line)
        if match:
            names[match.group(1)] = match.group(2)
    return names


def read_star_names(path):
    """{hip: English name}: the names of the IAU's catalogue of star names and
    of Kunitzsch and Smart's dictionary of modern star names (the culture's
    references 6, 12 and 1), the IAU's first; the many names of other lists
    are not in common use."""
    candidates = {}
    for line in open(path, encoding="utf-8"):
        match = re.match(r'^\s*(\d+)\|_\("([^"]+)"\)\s*([\d,]*)', line)
        if not match:
            continue
        references = set(match.group(3).split(","))
        rank = 0 if references & IAU_REFERENCES else 1 if references & COMMON_REFERENCES else None
        if rank is not None:
            candidates.setdefault(int(match.group(1)), []).append((rank, match.group(2)))
    return {hip: min(names, key=lambda name: name[0])[1] for hip, names in candidates.items()}


def read_german(qm_path):
    """{English: German} of the sky cultures' catalogue, the first entry of each."""
    with tempfile.TemporaryDirectory() as folder:
        po = os.path.join(folder, "de.po")
        subprocess.run(["lconvert", "-i", qm_path, "-o", po], check=True)
        text = open(po, encoding="utf-8").read()
    german = {}
    for match in re.finditer(r'^msgid "(.*)"\nmsgstr "(.*)"$', text, re.M):
        if match.group(2):
            german.setdefault(match.group(1), match.group(2))
    return german


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/stellarium"
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                                "STERNE.DAT")
    stars_folder = os.path.join(folder, "stars", "default")
    culture = os.path.join(folder, "skycultures", "western")
    bright = read_zone_file(os.path.join(stars_folder, "stars_0_0v0_8.cat"))
    faint = read_zone_file(os.path.join(stars_folder, "stars_1_0v0_8.cat"))
    motions = read_proper_motions(os.path.join(stars_folder, "hip_pm.dat"))
    figures = read_figures(os.path.join(culture, "constellationship.fab"))
    latin = read_constellation_names(os.path.join(culture, "constellation_names.eng.fab"))
    proper = read_star_names(os.path.join(culture, "star_names.fab"))
    german = read_german(os.path.join(folder, "translations", "stellarium-skycultures", "de.qm"))

    chosen = {hip: star for hip, star in bright.items() if star[2] <= FAINTEST}
    for _abbreviation, lines in figures:
        for hip in (h for line in lines for h in line):
            if hip not in chosen:
                chosen[hip] = bright.get(hip) or faint[hip]
    order = sorted(chosen, key=lambda hip: (chosen[hip][2], hip))

    out = [
        "# Ortolan star map: the Hipparcos stars to magnitude %.1f (and the fainter" % FAINTEST,
        "# ones of the constellation figures), the figures of the 88 constellations",
        "# and the stars' proper names. Made by data/make_starmap.py from Debian's",
        "# stellarium-data (GPL-2.0-or-later); see data/README.md.",
        "# S hip ra dec pmra pmdec vmag bv | K abbreviation German English lines | N hip German English",
    ]
    for hip in order:
        ra, dec, vmag, bv = chosen[hip]
        pmra, pmdec = motions.get(hip, (0.0, 0.0))
        out.append("S\t%d\t%.6f\t%.6f\t%.2f\t%.2f\t%.2f\t%.2f" % (hip, ra, dec, pmra, pmdec, vmag, bv))
    for abbreviation, lines in sorted(figures):
        name = latin[abbreviation]
        pairs = " ".join("%d-%d" % line for line in lines)
        out.append("K\t%s\t%s\t%s\t%s" % (abbreviation, german.get(name, name), name, pairs))
    for hip in sorted(h for h in proper if h in chosen):
        name = proper[hip]
        out.append("N\t%d\t%s\t%s" % (hip, GERMAN_STAR_NAMES.get(name, german.get(name, name)), name))
    with open(output, "w", encoding="utf-8", newline="\n") as file:
        file.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
