#!/usr/bin/env python3
"""Draws the satellite windows' icons as XPM files (32 x 32 pixels):

SATLISTICON.xpm     the satellite list: a dish beside ruled list lines
SATHIMMELICON.xpm   the satellite sky: a night-sky disc with a yellow
                    satellite and its red flag, above a dish

Run it from this folder; it needs nothing beyond Python 3.
"""
import math

SIZE = 32


def blank(fill):
    return [[fill] * SIZE for _ in range(SIZE)]


def dish(pixels, cx, cy, r, colours):
    """A dish seen from the side: a bowl opening to the upper right on a foot."""
    body, rim, arm = colours
    ux, uy = math.cos(math.radians(-45)), math.sin(math.radians(-45))
    for y in range(SIZE):
        for x in range(SIZE):
            dx, dy = x - cx, y - cy
            along = dx * ux + dy * uy  # toward the opening
            across = -dx * uy + dy * ux
            if abs(across) <= r and -r * 0.45 <= along <= 0 and along >= -r * 0.45 * (1 - (across / r) ** 2):
                pixels[y][x] = body
            if abs(across) <= r and abs(along) < 0.8:
                pixels[y][x] = rim
    # The feed arm and its head.
    for t in range(0, int(r * 0.9)):
        x, y = int(round(cx + ux * t)), int(round(cy + uy * t))
        pixels[y][x] = arm
    hx, hy = int(round(cx + ux * r * 0.9)), int(round(cy + uy * r * 0.9))
    for x, y in ((hx, hy), (hx + 1, hy), (hx, hy - 1), (hx + 1, hy - 1)):
        pixels[y][x] = arm
    # The foot.
    for y in range(cy, min(SIZE, cy + int(r * 0.9))):
        pixels[y][cx - 1] = arm
        pixels[y][cx] = arm
    for x in range(cx - 4, cx + 4):
        pixels[min(SIZE - 1, cy + int(r * 0.9))][x] = arm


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


def write_xpm(name, colours, pixels):
    with open(name + ".xpm", "w") as out:
        out.write("/* XPM */\nstatic const char *%s[] = {\n" % name)
        out.write('"%d %d %d 1",\n' % (SIZE, SIZE, len(colours)))
        for key, value in colours.items():
            out.write('"%s c %s",\n' % (key, value))
        out.write(",\n".join('"%s"' % "".join(row) for row in pixels))
        out.write("\n};\n")


if __name__ == "__main__":
    write_xpm("SATLISTICON", *list_icon())
    write_xpm("SATHIMMELICON", *sky_icon())
