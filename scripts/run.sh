#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the program (and only what it needs: the engine, its layers, the
# data files and the help book; no test) and starts it from its output
# folder, where it finds WORLD.BMP, STAEDTE.DAT and its help book.
# Arguments go to the program (e.g. --language en).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
[ -f build/CMakeCache.txt ] || cmake -S . -B build
cmake --build build --target ortolanx --parallel "$(nproc)"
cd build/bin
exec ./ortolanx "$@"
