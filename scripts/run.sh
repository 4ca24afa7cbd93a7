#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Ortolan and starts the program from its output folder, where it
# finds WORLD.BMP, STAEDTE.DAT and its help book.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh build
cd build/bin
exec ./ortolanx "$@"
