#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the pictures of the sky views, 16 colours each: the compass rose
"KOMPASSROSE" (35 x 35; "KOMPASSROSE_en" with E for east), the moon phase pictures 1000-1014 (waxing, n days
before full moon, lit on the right) and 2000-2014 (waning, n days before new
moon, lit on the left), 64 x 64 on black, and the real-time sky window's
icon "HIMMELICON" (32 x 32). Run from any folder; the files are written
beside this script. Drawing and the BMP writer are the shell's."""

import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, '..', 'shell'))

from make_shell_resources import (  # noqa: E402
    BLACK, DARKGREEN, GRAY, GREEN, LIGHTGRAY, NAVY, OLIVE, RED, WHITE, YELLOW, Picture, write_bmp)

# 5 x 7 letters of the compass rose; "O" is east (Ost) in German, "E" in
# English.
LETTERS = {
    'E': ['XXXXX', 'X....', 'X....', 'XXXX.', 'X....', 'X....', 'XXXXX'],
    'N': ['X...X', 'XX..X', 'X.X.X', 'X.X.X', 'X..XX', 'X...X', 'X...X'],
    'S': ['.XXX.', 'X...X', 'X....', '.XXX.', '....X', 'X...X', '.XXX.'],
    'O': ['.XXX.', 'X...X', 'X...X', 'X...X', 'X...X', 'X...X', '.XXX.'],
    'W': ['X...X', 'X...X', 'X...X', 'X.X.X', 'X.X.X', 'XX.XX', 'X...X'],
}


def letter(p, left, top, name):
    p.pattern(left, top, LETTERS[name], {'X': BLACK})


def inside_triangle(x, y, a, b, c):
    def side(p, q):
        return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
    d1, d2, d3 = side(a, b), side(b, c), side(c, a)
    return (d1 >= 0 and d2 >= 0 and d3 >= 0) or (d1 <= 0 and d2 <= 0 and d3 <= 0)


def compass_rose(east):
    p = Picture(35, 35, LIGHTGRAY)
    c = 17
    tip, waist = 10, 4
    # Each point is two triangles from the centre, one light and one dark
    # green, so that the star reads as a raised shape.
    for dx, dy in ((0, -1), (1, 0), (0, 1), (-1, 0)):
        end = (c + dx * tip, c + dy * tip)
        left = (c + dy * waist, c - dx * waist)
        right = (c - dy * waist, c + dx * waist)
        for y in range(35):
            for x in range(35):
                if inside_triangle(x, y, (c, c), end, left):
                    p.set(x, y, GREEN)
                elif inside_triangle(x, y, (c, c), end, right):
                    p.set(x, y, DARKGREEN)
    p.set(c, c, BLACK)
    letter(p, 15, 0, 'N')
    letter(p, 15, 28, 'S')
    letter(p, 0, 14, east)
    letter(p, 30, 14, 'W')
    return p


# Maria as ellipses in disc coordinates (-1 .. 1, x to the right, y down):
# centre x, centre y, half width, half height.
MARIA = [
    (-0.30, -0.35, 0.28, 0.20),  # Imbrium
    (0.12, -0.30, 0.16, 0.14),   # Serenitatis
    (0.30, 0.00, 0.20, 0.16),    # Tranquillitatis
    (0.62, -0.18, 0.11, 0.10),   # Crisium
    (-0.55, 0.05, 0.22, 0.32),   # Procellarum
    (0.40, 0.30, 0.12, 0.10),    # Fecunditatis
    (-0.10, 0.35, 0.13, 0.10),   # Nubium
]

CENTRE = 31.5
RADIUS = 28.0
# The lit crescent and the dark limb never get narrower than this at the
# equator (pixels), so that picture 1014 still shows a moon and 2014 still
# shows that it is not yet full.
THINNEST = 3.0
# Share of an even step per day in the terminator's motion. The true motion
# (a cosine of the phase angle) hardly moves near full and new moon, so that
# neighbouring days would come out alike in 64 pixels; the even part keeps
# every day's picture apart from the next.
EVEN_SHARE = 0.4


def in_mare(u, v):
    return any(((u - x) / a) ** 2 + ((v - y) / b) ** 2 <= 1.0 for x, y, a, b in MARIA)


def growth(t):
    """0 at t = 0 to 1 at t = 1, strictly growing: the terminator's path
    across the disc, part cosine (as the moon moves) and part even."""
    return (1.0 - EVEN_SHARE) * (1.0 - math.cos(t * math.pi)) / 2.0 + EVEN_SHARE * t


def moon_phase(lit_width, lit_on_right):
    """lit_width: the lit part's width along the equator in pixels, 0 (new
    moon) to 2 * RADIUS (full moon); the terminator is a half ellipse
    through the poles."""
    p = Picture(64, 64, BLACK)
    lit_share = lit_width / RADIUS - 1.0
    for y in range(64):
        for x in range(64):
            u = (x - CENTRE) / RADIUS
            v = (y - CENTRE) / RADIUS
            if u * u + v * v > 1.0:
                continue
            edge = -lit_share * math.sqrt(1.0 - v * v)
            side = u if lit_on_right else -u
            if lit_width > 0 and side > edge:
                p.set(x, y, OLIVE if in_mare(u, v) else YELLOW)
            else:
                p.set(x, y, GRAY)
    return p


def waxing(n):
    """n days before full moon: full at 0, a crescent THINNEST wide at 14."""
    return moon_phase(THINNEST + (2 * RADIUS - THINNEST) * growth(1.0 - n / 14.0), True)


def waning(n):
    """n days before new moon: dark at 0, a thin crescent at 1, half lit at
    7, nearly full at 14 with a dark limb THINNEST wide."""
    if n == 0:
        return moon_phase(0.0, False)
    return moon_phase(THINNEST + (2 * RADIUS - 2 * THINNEST) * growth(n / 14.0), False)


def sky_icon():
    p = Picture(32, 32, BLACK)
    p.fill(0, 0, 31, 31, LIGHTGRAY)
    p.disc(15.5, 15.5, 14, NAVY)
    p.circle(15.5, 15.5, 14.5, BLACK)
    for x, y in ((9, 7), (14, 4), (7, 14), (24, 16), (13, 24), (16, 13)):
        p.set(x, y, WHITE)
        p.set(x + 1, y, WHITE)
        p.set(x, y + 1, WHITE)
    p.disc(21, 9, 3.5, WHITE)
    p.circle(21, 9, 3.5, BLACK)
    p.disc(9, 20, 3.5, YELLOW)
    p.circle(9, 20, 3.5, BLACK)
    # The clock hand of a view that keeps itself current.
    p.disc(25.5, 25.5, 5, WHITE)
    p.circle(25.5, 25.5, 5.5, BLACK)
    p.line(25, 25, 25, 21, BLACK)
    p.line(25, 25, 28, 25, RED)
    return p


def main():
    write_bmp(os.path.join(HERE, 'KOMPASSROSE.bmp'), compass_rose('O'))
    write_bmp(os.path.join(HERE, 'KOMPASSROSE_en.bmp'), compass_rose('E'))
    for n in range(15):
        write_bmp(os.path.join(HERE, '%d.bmp' % (1000 + n)), waxing(n))
        write_bmp(os.path.join(HERE, '%d.bmp' % (2000 + n)), waning(n))
    write_bmp(os.path.join(HERE, 'HIMMELICON.bmp'), sky_icon())


if __name__ == '__main__':
    main()
