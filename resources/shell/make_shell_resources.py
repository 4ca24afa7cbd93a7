#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the shell's binary resources: the speedbar data "Toolbar_1", the
20 x 20 button pictures (16 colours), the checkerboard "GrayingBitmap" and
the program icon "SONNE1ICON" with its copies at the desktop's icon sizes
(hicolor PNG files for the menu entry of an installed program). Run from any
folder; the files are written beside this script. The pictures are drawn
here from simple shapes."""

import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# The 16 colours of the standard VGA palette.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, DARKRED, DARKGREEN, OLIVE, NAVY, PURPLE, TEAL, LIGHTGRAY = range(8)
GRAY, RED, GREEN, YELLOW, BLUE, MAGENTA, CYAN, WHITE = range(8, 16)


class Picture:
    def __init__(self, width, height, background=LIGHTGRAY):
        self.width, self.height = width, height
        self.pixels = [[background] * width for _ in range(height)]

    def set(self, x, y, colour):
        if 0 <= x < self.width and 0 <= y < self.height:
            self.pixels[y][x] = colour

    def fill(self, left, top, right, bottom, colour):
        for y in range(top, bottom + 1):
            for x in range(left, right + 1):
                self.set(x, y, colour)

    def frame(self, left, top, right, bottom, colour):
        for x in range(left, right + 1):
            self.set(x, top, colour)
            self.set(x, bottom, colour)
        for y in range(top, bottom + 1):
            self.set(left, y, colour)
            self.set(right, y, colour)

    def line(self, x0, y0, x1, y1, colour):
        steps = max(round(abs(x1 - x0)), round(abs(y1 - y0)), 1)
        for i in range(steps + 1):
            self.set(round(x0 + (x1 - x0) * i / steps), round(y0 + (y1 - y0) * i / steps), colour)

    def disc(self, cx, cy, r, colour):
        for y in range(self.height):
            for x in range(self.width):
                if (x - cx) ** 2 + (y - cy) ** 2 <= r * r:
                    self.set(x, y, colour)

    def circle(self, cx, cy, r, colour):
        for i in range(360):
            a = math.radians(i)
            self.set(round(cx + r * math.cos(a)), round(cy + r * math.sin(a)), colour)

    def pattern(self, left, top, rows, colours):
        for dy, row in enumerate(rows):
            for dx, ch in enumerate(row):
                if ch in colours:
                    self.set(left + dx, top + dy, colours[ch])


def write_bmp(path, picture):
    """4 bits per pixel, 16-entry colour table, rows bottom-up, padded to 4 bytes."""
    row_bytes = ((picture.width + 1) // 2 + 3) // 4 * 4
    image = bytearray()
    for y in reversed(range(picture.height)):
        row = bytearray(row_bytes)
        for x in range(picture.width):
            value = picture.pixels[y][x]
            row[x // 2] |= value << 4 if x % 2 == 0 else value
        image += row
    offset = 14 + 40 + 16 * 4
    header = struct.pack('<2sIHHI', b'BM', offset + len(image), 0, 0, offset)
    info = struct.pack('<IiiHHIIiiII', 40, picture.width, picture.height, 1, 4, 0,
                       len(image), 3780, 3780, 16, 16)
    table = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
    with open(path, 'wb') as out:
        out.write(header + info + table + image)


def write_png(path, picture):
    """8-bit RGB, no filter, one IDAT chunk; no time stamp, so the file
    depends on the picture alone."""
    def chunk(kind, data):
        body = kind + data
        return struct.pack('>I', len(data)) + body + struct.pack('>I', zlib.crc32(body))
    raw = bytearray()
    for row in picture.pixels:
        raw.append(0)
        for value in row:
            raw += bytes(PALETTE[value])
    header = struct.pack('>IIBBBBB', picture.width, picture.height, 8, 2, 0, 0, 0)
    with open(path, 'wb') as out:
        out.write(b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', header)
                  + chunk(b'IDAT', zlib.compress(bytes(raw), 9)) + chunk(b'IEND', b''))


def help_index():
    p = Picture(20, 20)
    p.disc(9.5, 9.5, 9, BLUE)
    p.pattern(6, 3, [
        ' xxxxx ',
        'xxx xxx',
        'xx   xx',
        '     xx',
        '    xx ',
        '   xx  ',
        '   xx  ',
        '       ',
        '   xx  ',
        '   xx  ',
    ], {'x': WHITE})
    return p


def save():
    p = Picture(20, 20)
    p.fill(2, 2, 17, 17, NAVY)
    p.fill(5, 2, 14, 8, WHITE)
    p.fill(11, 3, 13, 7, NAVY)
    p.fill(5, 11, 14, 17, GRAY)
    p.fill(7, 13, 9, 16, NAVY)
    p.frame(2, 2, 17, 17, BLACK)
    return p


def print_():
    p = Picture(20, 20)
    p.fill(5, 1, 14, 7, WHITE)
    p.frame(5, 1, 14, 7, BLACK)
    p.fill(1, 7, 18, 14, GRAY)
    p.frame(1, 7, 18, 14, BLACK)
    p.set(16, 9, GREEN)
    p.fill(4, 12, 15, 18, WHITE)
    p.frame(4, 12, 15, 18, BLACK)
    for y in (14, 16):
        p.line(6, y, 13, y, NAVY)
    return p


def copy():
    p = Picture(20, 20)
    for left, top in ((2, 1), (8, 6)):
        p.fill(left, top, left + 9, top + 12, WHITE)
        p.frame(left, top, left + 9, top + 12, BLACK)
        for y in range(top + 3, top + 11, 2):
            p.line(left + 2, y, left + 7, y, NAVY)
    return p


def location():
    p = Picture(20, 20)
    p.disc(9.5, 10.5, 8.5, BLUE)
    p.pattern(3, 4, [
        '   gg       ',
        '  gggg   gg ',
        ' ggggg  gggg',
        '  ggg   ggg ',
        '   gg    g  ',
        '    g       ',
        '    gg   gg ',
        '     g  ggg ',
        '        gg  ',
    ], {'g': GREEN})
    p.fill(8, 2, 11, 5, RED)
    p.frame(8, 2, 11, 5, DARKRED)
    p.line(9, 6, 9, 10, BLACK)
    p.line(10, 6, 10, 10, BLACK)
    return p


def calendar():
    p = Picture(20, 20)
    p.fill(2, 3, 17, 18, WHITE)
    p.fill(2, 3, 17, 6, RED)
    p.frame(2, 3, 17, 18, BLACK)
    p.set(6, 2, BLACK)
    p.set(13, 2, BLACK)
    for row in range(4):
        for col in range(5):
            p.fill(4 + col * 3, 8 + row * 3, 5 + col * 3, 9 + row * 3,
                   RED if (row, col) == (1, 3) else NAVY)
    return p


def rise_list():
    p = Picture(20, 20)
    p.fill(0, 0, 19, 9, CYAN)
    p.disc(9.5, 9.5, 5, YELLOW)
    for x, y in ((9, 1), (3, 4), (16, 4)):
        p.line(9.5, 9.5, x, y, YELLOW)
    p.fill(0, 10, 19, 19, WHITE)
    p.line(0, 10, 19, 10, DARKGREEN)
    for y in (12, 14, 16, 18):
        p.line(2, y, 7, y, BLACK)
        p.line(10, y, 17, y, NAVY)
    return p


def real_time_sky():
    p = Picture(20, 20)
    p.fill(0, 0, 19, 19, NAVY)
    for x, y in ((2, 3), (7, 1), (15, 2), (4, 8), (17, 7), (1, 14)):
        p.set(x, y, WHITE)
    p.disc(12.5, 12.5, 6, WHITE)
    p.circle(12.5, 12.5, 6, BLACK)
    p.line(12, 12, 12, 8, BLACK)
    p.line(12, 12, 15, 12, RED)
    return p


def sky_chart():
    p = Picture(20, 20)
    p.disc(9.5, 9.5, 9, NAVY)
    p.circle(9.5, 9.5, 9, BLACK)
    for x, y in ((5, 5), (9, 3), (13, 6), (7, 10), (12, 12), (5, 14), (15, 10)):
        p.set(x, y, WHITE)
    p.line(5, 5, 9, 3, GRAY)
    p.line(9, 3, 13, 6, GRAY)
    p.disc(10, 16, 1.5, YELLOW)
    return p


def graticule():
    p = Picture(20, 20)
    p.disc(9.5, 9.5, 9, BLUE)
    for offset in (-5, 0, 5):
        p.line(1, 9 + offset, 18, 9 + offset, WHITE)
    for x in (4, 9, 14):
        p.line(x, 1, x, 18, WHITE)
    p.circle(9.5, 9.5, 9, BLACK)
    return p


def about():
    p = Picture(20, 20)
    p.disc(9.5, 9.5, 9, TEAL)
    p.fill(9, 4, 10, 5, WHITE)
    p.fill(9, 8, 10, 15, WHITE)
    p.line(8, 8, 8, 8, WHITE)
    p.line(8, 15, 11, 15, WHITE)
    return p


def graying_bitmap():
    p = Picture(8, 8)
    for y in range(8):
        for x in range(8):
            p.set(x, y, GRAY if (x + y) % 2 == 0 else WHITE)
    return p


def sun_icon(size=32):
    """The sun with twelve rays on navy; 32 pixels is the window icon, the
    other sizes scale its shapes and widen the rays with them."""
    k = size / 32
    c = (size - 1) / 2
    p = Picture(size, size, BLACK)
    p.fill(0, 0, size - 1, size - 1, NAVY)
    for i in range(12):
        a = math.radians(i * 30)
        x0, y0 = c + 8 * k * math.cos(a), c + 8 * k * math.sin(a)
        x1, y1 = c + 14 * k * math.cos(a), c + 14 * k * math.sin(a)
        if k <= 1:
            p.line(round(x0), round(y0), round(x1), round(y1), YELLOW)
            continue
        steps = round(6 * k * 2)
        for j in range(steps + 1):
            p.disc(x0 + (x1 - x0) * j / steps, y0 + (y1 - y0) * j / steps, k / 2, YELLOW)
    p.disc(c, c, 8 * k, YELLOW)
    p.disc(c, c, 5 * k, RED)
    return p


# The desktop's icon sizes for the menu entry of an installed program.
DESKTOP_ICON_SIZES = (16, 22, 24, 32, 48, 64, 128, 256)
DESKTOP_ICON_NAME = 'org.ortolan.Ortolan.png'


# Speedbar entries: bitmap id and command, or 0 and a gap size.
TOOLBAR_1 = [
    (503, 270), (0, 8), (501, 24333), (506, 201), (0, 8), (502, 24321), (0, 10), (0, 10),
    (508, 204), (0, 8), (507, 206), (509, 210), (505, 213), (504, 211), (0, 10), (0, 10),
    (511, 261), (0, 15), (550, 275), (0, 0), (0, 0), (0, 0), (0, 0),
]

BUTTONS = {
    503: help_index, 501: save, 506: print_, 502: copy, 508: location, 507: calendar,
    509: rise_list, 505: real_time_sky, 504: sky_chart, 511: graticule, 550: about,
}


def main():
    for folder in ('ToolBarData', 'bitmaps', 'icons'):
        os.makedirs(os.path.join(HERE, folder), exist_ok=True)
    data = struct.pack('<H', len(TOOLBAR_1))
    data += b''.join(struct.pack('<HH', bitmap, value) for bitmap, value in TOOLBAR_1)
    with open(os.path.join(HERE, 'ToolBarData', 'Toolbar_1'), 'wb') as out:
        out.write(data)
    for bitmap_id, draw in BUTTONS.items():
        write_bmp(os.path.join(HERE, 'bitmaps', '%d.bmp' % bitmap_id), draw())
    write_bmp(os.path.join(HERE, 'bitmaps', 'GrayingBitmap.bmp'), graying_bitmap())
    write_bmp(os.path.join(HERE, 'icons', 'SONNE1ICON.bmp'), sun_icon())
    for size in DESKTOP_ICON_SIZES:
        folder = os.path.join(HERE, 'icons', 'hicolor', '%dx%d' % (size, size), 'apps')
        os.makedirs(folder, exist_ok=True)
        write_png(os.path.join(folder, DESKTOP_ICON_NAME), sun_icon(size))


if __name__ == '__main__':
    main()
