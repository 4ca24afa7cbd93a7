#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian source package ortolan and its binary packages
# libkosmolib1, libkosmolib-dev and ortolan with dpkg-buildpackage, from the
# last commit (uncommitted changes are not in it), in the folder given as
# first argument (default build-deb/), and checks them with lintian
# --pedantic, which fails on an error or a warning.
#
# The upstream tarball ortolan_<version>.orig.tar.xz is made from the commit
# with `git archive`, without debian/ (which is the Debian part of the
# source package); the package is built in a copy unpacked from it with the
# commit's debian/ added, as on a clean clone. SOURCE_DATE_EPOCH is the date of debian/changelog's last
# entry, so two builds of one commit give the same packages. The tests run
# in dh_auto_test on Qt's offscreen platform; DEB_BUILD_OPTIONS=nocheck
# leaves them out. DEB_BUILD_OPTIONS=parallel=N sets the jobs (default: the
# number of processors).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh --deb
out=$(mkdir -p "${1:-build-deb}" && cd "${1:-build-deb}" && pwd)
version=$(dpkg-parsechangelog -S Version)
upstream=${version%-*}
tree=$out/ortolan-$upstream
rm -rf "$tree"
rm -f "$out"/ortolan_* "$out"/libkosmolib*
git archive --format=tar --prefix="ortolan-$upstream/" HEAD -- . ":(exclude)debian" | xz -9 >"$out/ortolan_$upstream.orig.tar.xz"
tar -xf "$out/ortolan_$upstream.orig.tar.xz" -C "$out"
git archive --format=tar HEAD debian | tar -x -C "$tree"
jobs=$(nproc)
case " ${DEB_BUILD_OPTIONS:-} " in
    *" parallel="*) ;;
    *) DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-} parallel=$jobs" ;;
esac
export DEB_BUILD_OPTIONS
(cd "$tree" && dpkg-buildpackage -us -uc)
lintian --pedantic --info --fail-on error,warning "$out/ortolan_${version}_$(dpkg --print-architecture).changes"
