#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures and builds Ortolan into the folder given as first argument
# (default build/); further arguments go to CMake's configure step.
set -eu
cd "$(dirname "$0")/.."
dir=${1:-build}
[ $# -gt 0 ] && shift
cmake -S . -B "$dir" "$@"
cmake --build "$dir" --parallel "$(nproc)"
