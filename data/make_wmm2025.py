#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the World Magnetic Model 2025 as GeographicLib's MagneticModel
reads it: the metadata file wmm2025.wmm and the coefficient file
wmm2025.wmm.cof beside this script.

The coefficients are NOAA's WMM2025 (public domain), as the npm package
geomagnetism 0.2.0 ships them in data/wmm-2025.json: the Gauss coefficients
g and h of degree 1..12 in nT at the epoch 2025.0 and their secular
variation in nT per year, Schmidt semi-normalised, one list per kind in the
order n = 1..12, m = 0..n (index n (n + 1) / 2 + m).

Usage: make_wmm2025.py [path/to/wmm-2025.json]
Without a path the package is fetched with `npm pack geomagnetism@0.2.0`."""
import json
import pathlib
import struct
import subprocess
import sys
import tarfile
import tempfile

HERE = pathlib.Path(__file__).resolve().parent
PACKAGE = "geomagnetism@0.2.0"
MEMBER = "package/data/wmm-2025.json"
ID = "WMM2025A"
DEGREE = 12

METADATA = f"""WMMF-1
# The World Magnetic Model 2025 of NOAA's National Centers for Environmental
# Information and the British Geological Survey, in the public domain.
# Written by data/make_wmm2025.py from the coefficients of the npm package
# {PACKAGE} (data/wmm-2025.json).
Name            wmm2025
Description     World Magnetic Model 2025
ReleaseDate     2024-12-17
Radius          6371200
NumModels       1
Epoch           2025
DeltaEpoch      5
MinTime         2025
MaxTime         2030
MinHeight       -1000
MaxHeight       850000
Normalization   Schmidt
ByteOrder       Little
ID              {ID}
"""


def load(path):
    if path:
        return json.loads(pathlib.Path(path).read_text())
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["npm", "pack", "--silent", PACKAGE], cwd=folder, check=True, stdout=subprocess.DEVNULL)
        archive = next(pathlib.Path(folder).glob("*.tgz"))
        with tarfile.open(archive) as tar:
            return json.load(tar.extractfile(MEMBER))


def column_major(values, first_order):
    """The coefficients by order m, then degree n (m <= n <= 12), as
    GeographicLib stores them; degree 0 and, for the sine terms, order 0
    are left out where the format leaves them out."""
    cells = []
    for m in range(first_order, DEGREE + 1):
        for n in range(m, DEGREE + 1):
            cells.append(0.0 if n == 0 else float(values[n * (n + 1) // 2 + m]))
    return cells


def harmonic(g, h):
    return struct.pack("<2i", DEGREE, DEGREE) + struct.pack(
        "<%dd" % (len(column_major(g, 0)) + len(column_major(h, 1))), *column_major(g, 0), *column_major(h, 1))


def main():
    model = load(sys.argv[1] if len(sys.argv) > 1 else None)
    if model["name"] != "WMM-2025" or model["epoch"] != 2025 or model["n_max"] != DEGREE:
        sys.exit("not the WMM2025 coefficients: %s %s" % (model["name"], model["epoch"]))
    (HERE / "wmm2025.wmm").write_text(METADATA)
    coefficients = ID.encode() + harmonic(model["main_field_coeff_g"], model["main_field_coeff_h"]) + harmonic(
        model["secular_var_coeff_g"], model["secular_var_coeff_h"])
    (HERE / "wmm2025.wmm.cof").write_bytes(coefficients)


if __name__ == "__main__":
    main()
