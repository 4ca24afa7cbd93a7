#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds Ortolan and runs every test twice: in the normal build and in a
# build with AddressSanitizer (leak checking included) and
# UndefinedBehaviorSanitizer; then builds the fuzz targets with clang and
# gives each a short run over its corpus. No display is needed; the GUI
# tests run on Qt's offscreen platform. The normal build's tests include the
# check of the install (packaging_install: DESTDIR file list, desktop entry
# and AppStream validation, a program built against the installed engine,
# the installed programs on a read-only tree).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)

scripts/build.sh build -DBUILD_TESTING=ON
ctest --test-dir build --output-on-failure --parallel "$jobs"

scripts/build.sh build-sanitize -DBUILD_TESTING=ON -DORTOLAN_SANITIZE=ON -DORTOLAN_BENCHMARKS=OFF
UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"

CC=clang CXX=clang++ cmake -S . -B build-fuzz -DBUILD_TESTING=ON -DORTOLAN_FUZZ=ON -DORTOLAN_BENCHMARKS=OFF
cmake --build build-fuzz --target ortolan_fuzzers --parallel "$jobs"
scripts/fuzz.sh build-fuzz
