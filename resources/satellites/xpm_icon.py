# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The 32 x 32 XPM icons of the satellite and sun-outage windows: a blank
picture as rows of colour keys, and the writer of such a picture."""

SIZE = 32


def blank(fill):
    return [[fill] * SIZE for _ in range(SIZE)]


def write_xpm(name, colours, pixels):
    """Writes NAME.xpm into the current folder; `colours` maps each
    one-character key of `pixels` to its XPM colour."""
    with open(name + ".xpm", "w") as out:
        out.write("/* XPM */\nstatic const char *%s[] = {\n" % name)
        out.write('"%d %d %d 1",\n' % (SIZE, SIZE, len(colours)))
        for key, value in colours.items():
            out.write('"%s c %s",\n' % (key, value))
        out.write(",\n".join('"%s"' % "".join(row) for row in pixels))
        out.write("\n};\n")
