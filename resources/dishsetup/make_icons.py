#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the sun-outage window's icon as an XPM file (32 x 32 pixels):

SONNENSTOERICON.xpm   a satellite in front of the sun, and below it a dish
                      looking up at both, its beam drawn as two rays

Run it from this folder; it needs nothing beyond Python 3. The blank
picture and the XPM writer are the satellite icons' (xpm_icon.py there).
"""
import math
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'satellites'))

from xpm_icon import SIZE, blank, write_xpm  # noqa: E402


def sun(pixels, cx, cy, radius):
    """A yellow disc with an orange rim and eight short rays."""
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x - cx, y - cy)
            if d <= radius:
                pixels[y][x] = "y"
            if radius - 1.2 < d <= radius:
                pixels[y][x] = "o"
    for k in range(8):
        a = math.radians(k * 45 + 22.5)
        for t in (radius + 2, radius + 3):
            x, y = int(round(cx + math.cos(a) * t)), int(round(cy + math.sin(a) * t))
            if 0 <= x < SIZE and 0 <= y < SIZE:
                pixels[y][x] = "o"


def satellite(pixels, cx, cy):
    """A body with two solar panels, seen from below."""
    for y in range(cy - 1, cy + 2):
        for x in range(cx - 1, cx + 2):
            pixels[y][x] = "a"
    for x in list(range(cx - 6, cx - 1)) + list(range(cx + 2, cx + 7)):
        for y in (cy - 1, cy, cy + 1):
            pixels[y][x] = "b" if y != cy else "a"


def dish(pixels, cx, cy, r):
    """A dish on its foot, opening toward the upper right."""
    ux, uy = math.cos(math.radians(-45)), math.sin(math.radians(-45))
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = x - cx, y - cy
            along = dx * ux + dy * uy
            across = -dx * uy + dy * ux
            if abs(across) <= r and -r * 0.45 <= along <= 0 and along >= -r * 0.45 * (1 - (across / r) ** 2):
                pixels[y][x] = "d"
            if abs(across) <= r and abs(along) < 0.8:
                pixels[y][x] = "e"
    for y in range(cy, min(SIZE, cy + 6)):
        pixels[y][cx - 1] = pixels[y][cx] = "a"
    for x in range(cx - 4, cx + 4):
        pixels[min(SIZE - 1, cy + 6)][x] = "a"


def beam(pixels, x0, y0, x1, y1):
    """A dotted ray from the dish toward the sun."""
    steps = int(max(abs(x1 - x0), abs(y1 - y0)))
    for i in range(0, steps, 2):
        x = int(round(x0 + (x1 - x0) * i / steps))
        y = int(round(y0 + (y1 - y0) * i / steps))
        if pixels[y][x] == " ":
            pixels[y][x] = "r"


def outage_icon():
    colours = {" ": "None", "y": "#FFFF00", "o": "#FF8000", "a": "#303030", "b": "#0000C0",
               "d": "#C0C0C0", "e": "#606060", "r": "#FF0000"}
    pixels = blank(" ")
    sun(pixels, 21.5, 9.5, 7.0)
    satellite(pixels, 21, 10)
    beam(pixels, 10, 21, 17, 13)
    beam(pixels, 12, 23, 24, 15)
    dish(pixels, 8, 23, 6)
    return colours, pixels


if __name__ == "__main__":
    write_xpm("SONNENSTOERICON", *outage_icon())
