#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian packages libkosmolib1, libkosmolib-dev and ortolan
# (<name>_<version>_<arch>.deb) in the folder given as first argument
# (default build-deb/), configured for the prefix /usr with Debian's
# compiler and linker flags (dpkg-buildflags: hardening), and checks them
# with lintian, which fails on an error and shows every warning.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh --deb
dir=${1:-build-deb}
CFLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)"
LDFLAGS=$(dpkg-buildflags --get LDFLAGS)
export CFLAGS CXXFLAGS LDFLAGS
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr -DORTOLAN_BENCHMARKS=OFF
cmake --build "$dir" --parallel "$(nproc)"
(cd "$dir" && cpack -G DEB)
lintian --info --fail-on error "$dir"/libkosmolib1_*.deb "$dir"/libkosmolib-dev_*.deb "$dir"/ortolan_*.deb
