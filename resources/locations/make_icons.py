#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the program's own icons as XPM files (32 x 32 pixels):

ABOUT2000.xpm ... ABOUT2007.xpm  the about box animation: the moon running
                                 through its phases, new moon first, in
                                 eight steps of 45 degrees of elongation
WORLDMAPICON.xpm                 the world map windows: a globe with a
                                 graticule and a red place mark

Run it from this folder; it needs nothing beyond Python 3.
"""
import math

SIZE = 32
SKY, STAR, LIT, DARK, RIM = ".", "*", "o", "d", "r"
MOON_COLOURS = {SKY: "#101840", STAR: "#F0F0FF", LIT: "#F4E8A0", DARK: "#303848", RIM: "#586070"}
STARS = [(3, 4), (27, 3), (5, 26), (28, 27), (14, 1), (1, 15), (30, 14)]


def moon_pixel(x, y, phase):
    cx = cy = (SIZE - 1) / 2
    r = 12.0
    u = (x - cx) / r
    v = (y - cy) / r
    d = u * u + v * v
    if d > 1.0:
        return STAR if (x, y) in STARS else SKY
    if d > 0.86:
        return RIM if phase == 0 else LIT if lit(u, v, phase) else RIM
    return LIT if lit(u, v, phase) else DARK


def lit(u, v, phase):
    # Waxing: the terminator moves from the right limb over the disc; the
    # lit part is right of it. Waning: the mirror image.
    half_width = math.sqrt(max(0.0, 1.0 - v * v))
    angle = phase * math.pi / 4
    if phase <= 4:
        return u > math.cos(angle) * half_width
    return u < -math.cos(angle) * half_width


OCEAN, LAND, GRID, MARK, NONE = "b", "g", "w", "m", " "
GLOBE_COLOURS = {OCEAN: "#2050B0", LAND: "#40A040", GRID: "#C0D8F0", MARK: "#E02020", NONE: "None"}
# Rough land masses in longitude/latitude boxes (degrees), seen from 0 E.
LANDS = [(-20, 50, 35, 70), (-18, 50, -35, 35), (40, 90, 10, 70), (-90, -20, 55, 80)]


def globe_pixel(x, y):
    cx = cy = (SIZE - 1) / 2
    r = 14.5
    u = (x - cx) / r
    v = (cy - y) / r
    if u * u + v * v > 1.0:
        return NONE
    if abs(x - 19) + abs(y - 11) <= 1:
        return MARK
    lat = math.degrees(math.asin(v))
    lon = math.degrees(math.asin(u / math.cos(math.radians(lat)))) if abs(v) < 1 else 0
    if abs(lat % 30) < 1.6 or abs(lon % 30) < 1.6 / max(0.3, math.cos(math.radians(lat))):
        return GRID
    for west, east, south, north in LANDS:
        if west <= lon <= east and south <= lat <= north:
            return LAND
    return OCEAN


def write_xpm(path, name, colours, pixel):
    rows = ['"' + "".join(pixel(x, y) for x in range(SIZE)) + '"' for y in range(SIZE)]
    head = ['"%d %d %d 1"' % (SIZE, SIZE, len(colours))]
    head += ['"%s c %s"' % (key, value) for key, value in colours.items()]
    with open(path, "w", encoding="ascii") as out:
        out.write("/* XPM */\nstatic const char *%s[] = {\n" % name)
        out.write(",\n".join(head + rows))
        out.write("\n};\n")


for frame in range(8):
    write_xpm("ABOUT%d.xpm" % (2000 + frame), "about_%d" % (2000 + frame), MOON_COLOURS,
              lambda x, y, f=frame: moon_pixel(x, y, f))
write_xpm("WORLDMAPICON.xpm", "worldmapicon", GLOBE_COLOURS, globe_pixel)
