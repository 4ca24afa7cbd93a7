#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs every fuzz target of a build configured with -DORTOLAN_FUZZ=ON over
# its seed corpus in fuzz/corpus/<target>/ (which holds the inputs of faults
# found before). Usage: scripts/fuzz.sh [build folder] [libFuzzer options]
# The default is a smoke run of a fixed number of inputs per target; new
# inputs the fuzzer finds go to a temporary folder, never into the corpus;
# an input that breaks a target is kept as <build folder>/fuzz-failures/.
# Fuzzing for longer, e.g. ten minutes per target:
#   scripts/fuzz.sh build-fuzz -max_total_time=600
set -eu
cd "$(dirname "$0")/.."
dir=${1:-build-fuzz}
[ $# -gt 0 ] && shift
[ $# -gt 0 ] || set -- -runs=20000

mkdir -p "$dir/fuzz-failures"
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
for corpus in fuzz/corpus/*/; do
    target=fuzz_$(basename "$corpus")
    echo "== $target $*"
    mkdir -p "$found/$target"
    ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1} \
        "$dir/bin/$target" -max_len=65536 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$dir/fuzz-failures/$target-" "$@" "$found/$target" "$corpus"
done
