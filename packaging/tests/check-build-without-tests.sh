#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# A build without tests (BUILD_TESTING=OFF, as the package build with
# nocheck): it configures with GoogleTest, Google Benchmark, Python and
# reuse out of reach, and its only programs are ortolanx, kosmo with its
# download helper kosmo-fetch, and the
# installer. Usage: check-build-without-tests.sh SOURCE_DIR PYTHON
set -eu
source=$1
python=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/build/.cmake/api/v1/query"
: >"$work/build/.cmake/api/v1/query/codemodel-v2"
cmake -S "$source" -B "$work/build" -DBUILD_TESTING=OFF -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON \
    -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON -DCMAKE_DISABLE_FIND_PACKAGE_Python3=ON >"$work/configure.log" 2>&1 ||
    { cat "$work/configure.log"; echo "check-build-without-tests: the configure failed" >&2; exit 1; }
! grep -q "^REUSE_EXECUTABLE" "$work/build/CMakeCache.txt" || { echo "check-build-without-tests: reuse was looked for" >&2; exit 1; }
"$python" - "$work/build/.cmake/api/v1/reply" <<'PYTHON'
import glob, json, os, sys
reply = sys.argv[1]
index = json.load(open(sorted(glob.glob(os.path.join(reply, "index-*.json")))[-1]))
model = next(r for r in index["reply"].values() if isinstance(r, dict) and r.get("kind") == "codemodel")
codemodel = json.load(open(os.path.join(reply, model["jsonFile"])))
programs = sorted(t["name"] for t in codemodel["configurations"][0]["targets"]
                  if json.load(open(os.path.join(reply, t["jsonFile"])))["type"] == "EXECUTABLE")
if programs != ["installer", "kosmo", "kosmo-fetch", "ortolanx"]:
    sys.exit("check-build-without-tests: the build makes these programs: " + ", ".join(programs))
print("check-build-without-tests: only", ", ".join(programs))
PYTHON
