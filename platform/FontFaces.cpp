// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/FontFaces.h"

// Turns a face name into an ordered list of families by comparing a trimmed, lower-case copy, so "
// TMS RMN " gives the serif list.
QStringList FontFamiliesFor(const QString &faceName)
{
    const QString face = faceName.trimmed().toLower();
    if (face == "courier new" || face == "courier")
        return { "Liberation Mono", "Courier New", "DejaVu Sans Mono", "monospace" };
    if (face == "times new roman" || face == "tms rmn" || face == "times")
        return { "Liberation Serif", "Times New Roman", "DejaVu Serif", "serif" };
    if (face.isEmpty() || face == "arial" || face == "helv" || face == "helvetica"
        || face == "ms sans serif" || face == "system")
        return { "Liberation Sans", "Arial", "DejaVu Sans", "sans-serif" };
    return { faceName, "Liberation Sans", "DejaVu Sans" };
}
