#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Draws the satellite windows' icons as XPM files (32 x 32 pixels):

SATLISTICON.xpm     the satellite list: a dish beside ruled list lines
SATHIMMELICON.xpm   the satellite sky: a night-sky disc with a yellow
                    satellite and its red flag, above a dish

Run it from this folder; it needs nothing beyond Python 3.
"""
import math

from xpm_icon import SIZE, blank, write_xpm


def dish(pixels, cx, cy, r, colours):
    """A dish seen from the front left: a tilted bowl opening to the upper
    right, its feed arm with the head, and a mast on a foot."""
    body, rim, arm = colours
    tilt = math.radians(45)
    a, b = r, r * 0.45  # half axes across and along the direction it faces
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = x - cx, y - cy
            across = dx * math.cos(tilt) + dy * math.sin(tilt)
            along = -dx * math.sin(tilt) + dy * math.cos(tilt)
            d = (across / a) ** 2 + (along / b) ** 2
            if d <= 1.0:
                pixels[y][x] = rim if d > 0.55 else body
    # The feed arm from the bowl's centre toward the opening, and its head.
    ux, uy = math.sqrt(0.5), -math.sqrt(0.5)
    length = r * 0.9
    for t in range(int(length) + 1):
        pixels[int(round(cy + uy * t))][int(round(cx + ux * t))] = arm
    hx, hy = int(round(cx + ux * length)), int(round(cy + uy * length))
    for x, y in ((hx, hy), (hx + 1, hy), (hx, hy - 1), (hx + 1, hy - 1)):
        pixels[y][x] = arm
    # The mast and its foot.
    bottom = min(SIZE - 2, cy + int(r * 1.1))
    for y in range(cy + 1, bottom + 1):
        pixels[y][cx] = arm
        pixels[y][cx - 1] = arm
    for x in range(cx - 4, cx + 4):
        pixels[bottom][x] = arm


def list_icon():
    colours = {".": "#FFFFFF", "k": "#000000", "g": "#A0A0A0", "d": "#C0C0C0", "r": "#606060", "a": "#303030"}
    pixels = blank(".")
    for x in range(SIZE):
        pixels[0][x] = pixels[SIZE - 1][x] = "k"
    for y in range(SIZE):
        pixels[y][0] = pixels[y][SIZE - 1] = "k"
    for row in range(4, 30, 4):
        for x in range(15, 29):
            if (x - 15) % 7 != 5:
                pixels[row][x] = "g"
    dish(pixels, 8, 18, 7, ("d", "r", "a"))
    return colours, pixels


def sky_icon():
    colours = {" ": "None", "n": "#000080", "w": "#FFFFFF", "y": "#FFFF00", "r": "#FF0000",
               "d": "#C0C0C0", "e": "#606060", "a": "#303030", "h": "#008000"}
    pixels = blank(" ")
    cx, cy, radius = 15.5, 13.5, 13.0
    for y in range(SIZE):
        for x in range(SIZE):
            d = math.hypot(x - cx, y - cy)
            if d <= radius:
                pixels[y][x] = "n"
            if radius - 1.0 < d <= radius:
                pixels[y][x] = "w"
    for x, y in ((9, 7), (20, 5), (24, 16), (6, 14), (13, 20)):
        pixels[y][x] = "w"
    sx, sy = 20, 10
    for x, y in ((sx, sy), (sx + 1, sy), (sx, sy + 1), (sx + 1, sy + 1)):
        pixels[y][x] = "y"
    for x in range(sx - 7, sx - 1):
        for y in range(sy - 3, sy + 1):
            if (y - (sy - 3)) <= (x - (sx - 7)) * 0.6 + 1:
                pixels[y][x] = "r"
    for y in range(26, SIZE):
        for x in range(2, 30):
            pixels[y][x] = "h"
    dish(pixels, 7, 25, 5, ("d", "e", "a"))
    return colours, pixels


if __name__ == "__main__":
    write_xpm("SATLISTICON", *list_icon())
    write_xpm("SATHIMMELICON", *sky_icon())
