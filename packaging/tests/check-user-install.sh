#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The install for one user that the README gives (`cmake --install build
# --prefix ~/.local`), where the shipped data folder share/ortolan is also
# the user's data folder $XDG_DATA_HOME/ortolan: installed into a temporary
# prefix that is also XDG_DATA_HOME's root, the user adds a place, the build
# is installed again over it, and the place is still there.
# Usage: check-user-install.sh BUILD_DIR SOURCE_DIR INSTALLED_PATHS_TEST
set -eu
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
paths_test=$3

fail() {
    echo "check-user-install: $*" >&2
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/home/.local
mkdir -p "$work/home/runtime" "$work/cwd"
chmod 700 "$work/home/runtime"

install_once() {
    cmake --install "$build" --prefix "$prefix" >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "install failed"; }
}

user_step() {
    (cd "$work/cwd" && env -u LD_LIBRARY_PATH HOME="$work/home" XDG_RUNTIME_DIR="$work/home/runtime" \
        XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$prefix/share" QT_QPA_PLATFORM=offscreen \
        ORTOLAN_INSTALLED_PREFIX="$prefix" ORTOLAN_SOURCE_DIR="$source" \
        "$paths_test" --gtest_brief=1 --gtest_filter="OneUserInstall.$1") >"$work/step.log" 2>&1 ||
        { cat "$work/step.log"; fail "$1 failed"; }
    grep -q "PASSED.* 1 test" "$work/step.log" || { cat "$work/step.log"; fail "no test $1"; }
}

echo "== first install into $prefix, XDG_DATA_HOME=$prefix/share"
install_once
user_step AddsAPlaceOutsideTheShippedFiles
echo "== second install over it"
install_once
user_step FindsTheUsersPlaceAfterANewInstall
echo "check-user-install: all checks passed"
