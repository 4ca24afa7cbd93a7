#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the install of a build as a user and another program's developer
# meet it. Usage: check-install.sh BUILD_DIR SOURCE_DIR INSTALLED_PATHS_TEST
#
#  1. `cmake --install` into a temporary folder (DESTDIR); the files below
#     the prefix are exactly the expected ones, nothing lands outside it,
#     the engine is libkosmolib.so.1 with its two links and 96 exports;
#  2. desktop-file-validate and appstreamcli validate --no-net;
#  3. a small C program built with `pkg-config --cflags --libs kosmolib`,
#     and again through the CMake package, computes a sunrise;
#  4. the three Debian packages (check-packages.sh): made by cpack, each
#     installed file in exactly one, installed into a scratch root by dpkg;
#  5. with the whole installed tree read-only and the user's folders in a
#     temporary home: the installed paths test, `kosmo list`, and ortolanx
#     started from an empty folder; the installed tree is unchanged after.
set -eu

build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
paths_test=$3

fail() {
    echo "check-install: $*" >&2
    exit 1
}

cached() {
    sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"
}

work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
root=$work/root
prefix=$(cached CMAKE_INSTALL_PREFIX)
libdir=$(cached CMAKE_INSTALL_LIBDIR)
tree=$root$prefix

echo "== install into DESTDIR=$root (prefix $prefix, libdir $libdir)"
DESTDIR=$root cmake --install "$build" >"$work/install.log" || { cat "$work/install.log"; fail "install failed"; }

echo "== file list"
{
    printf '%s\n' bin/kosmo bin/ortolanx include/kosmolib.h \
        "$libdir/cmake/kosmolib/kosmolibConfig.cmake" \
        "$libdir/cmake/kosmolib/kosmolibConfigVersion.cmake" \
        "$libdir/cmake/kosmolib/kosmolibTargets-CONFIG.cmake" \
        "$libdir/cmake/kosmolib/kosmolibTargets.cmake" \
        "$libdir/libkosmolib.so" "$libdir/libkosmolib.so.1" "$libdir/libkosmolib.so.1.VERSION" \
        "$libdir/pkgconfig/kosmolib.pc" \
        libexec/ortolan/kosmo-fetch \
        share/applications/org.ortolan.Ortolan.desktop \
        share/bash-completion/completions/kosmo \
        share/doc/libkosmolib-dev/changelog.gz share/doc/libkosmolib-dev/copyright \
        share/doc/libkosmolib1/changelog.gz share/doc/libkosmolib1/copyright \
        share/doc/ortolan/changelog.gz share/doc/ortolan/copyright \
        share/man/man1/kosmo.1.gz share/man/man1/ortolanx.1.gz \
        share/man/de/man1/kosmo.1.gz share/man/de/man1/ortolanx.1.gz \
        share/metainfo/org.ortolan.Ortolan.metainfo.xml
    for size in 16 22 24 32 48 64 128 256; do
        echo "share/icons/hicolor/${size}x$size/apps/org.ortolan.Ortolan.png"
    done
    for name in WORLD.BMP STAEDTE.DAT SATELLIT.DAT wmm2025.wmm wmm2025.wmm.cof STERNE.DAT; do
        [ -e "$source/data/$name" ] && echo "share/ortolan/$name"
    done
    (cd "$source/resources/help" && find . -type f | sed 's|^\./|share/ortolan/help/|')
    (cd "$source/resources/screenshots" && find . -name '*.png' | sed 's|^\./|share/ortolan/screenshots/|')
} | LC_ALL=C sort >"$work/expected"
[ -z "$(find "$root" \( -type f -o -type l \) ! -path "$tree/*")" ] || fail "files outside the prefix $prefix"
datadir=$prefix/share
for page in man/man1/ortolanx.1.gz man/de/man1/ortolanx.1.gz; do
    gzip -dc "$tree/share/$page" | grep -q "^\.I $datadir/ortolan/help/\$" ||
        fail "$page does not name the help book in $datadir/ortolan"
    ! gzip -dc "$tree/share/$page" | grep -q "@" || fail "$page keeps a placeholder"
done
# The window class of ortolanx under X11 is its application name.
grep -qx "StartupWMClass=Ortolan" "$tree/share/applications/org.ortolan.Ortolan.desktop" ||
    fail "the desktop entry names no StartupWMClass=Ortolan"
(cd "$tree" && find . \( -type f -o -type l \) | sed 's|^\./||') |
    sed -e 's/kosmolibTargets-.*\.cmake$/kosmolibTargets-CONFIG.cmake/' \
        -e 's/libkosmolib\.so\.1\.[0-9.]*$/libkosmolib.so.1.VERSION/' |
    LC_ALL=C sort >"$work/actual"
diff -u "$work/expected" "$work/actual" || fail "the installed files differ from the expected list"

lib=$tree/$libdir
[ "$(readlink "$lib/libkosmolib.so")" = libkosmolib.so.1 ] || fail "libkosmolib.so is no link to libkosmolib.so.1"
[ -L "$lib/libkosmolib.so.1" ] || fail "libkosmolib.so.1 is no link"
readelf -d "$lib/libkosmolib.so.1" | grep -q 'Library soname: \[libkosmolib\.so\.1\]' || fail "soname is not libkosmolib.so.1"
grep -E '^[[:space:]]*[A-Z_]+[[:space:]]+@[0-9]+' "$source/engine/kosmolib.def" | awk '{print $1}' | LC_ALL=C sort >"$work/exports.expected"
nm -D --defined-only "$lib/libkosmolib.so.1" | awk '{print $NF}' | LC_ALL=C sort >"$work/exports.actual"
diff -u "$work/exports.expected" "$work/exports.actual" || fail "the engine's exports differ from kosmolib.def"
[ "$(wc -l <"$work/exports.actual")" -eq 96 ] || fail "the engine does not export 96 functions"

echo "== desktop entry and AppStream metadata"
desktop-file-validate "$tree/share/applications/org.ortolan.Ortolan.desktop"
metainfo=$tree/share/metainfo/org.ortolan.Ortolan.metainfo.xml
appstreamcli validate --pedantic --no-net "$metainfo"
# With a web folder for the screenshots (ORTOLAN_SCREENSHOT_URL) the metadata
# lists each installed screenshot, German and English.
sed 's|@ORTOLAN_SCREENSHOT_URL@|https://ortolan.invalid/screenshots|g' \
    "$source/packaging/org.ortolan.Ortolan.metainfo.xml" >"$work/screenshots.metainfo.xml"
appstreamcli validate --pedantic --no-net "$work/screenshots.metainfo.xml"
for picture in "$tree"/share/ortolan/screenshots/*.png; do
    grep -q "/$(basename "$picture")</image>" "$work/screenshots.metainfo.xml" ||
        fail "the metadata names no screenshot $(basename "$picture")"
done
[ "$(grep -c '<image' "$work/screenshots.metainfo.xml")" -eq "$(ls "$tree"/share/ortolan/screenshots | wc -l)" ] ||
    fail "the metadata names other screenshots than the installed ones"
! grep -q "<screenshots>\|@" "$metainfo" || fail "the installed metadata lists screenshots without a web folder"
grep -q "<binary>ortolanx</binary>" "$metainfo" && ! grep -q "<library>" "$metainfo" ||
    fail "the metadata's provides do not name the package's own files alone"

echo "== a C program with pkg-config"
expected_sun="Aufgang 07:37 Untergang 16:33"
consumer=$source/packaging/tests/consumer
flags=$(PKG_CONFIG_SYSROOT_DIR=$root PKG_CONFIG_LIBDIR=$lib/pkgconfig pkg-config --cflags --libs kosmolib)
# shellcheck disable=SC2086
cc -std=c99 -Wall -Wextra -Werror -o "$work/sunrise" "$consumer/sunrise.c" $flags
[ "$(LD_LIBRARY_PATH=$lib "$work/sunrise")" = "$expected_sun" ] || fail "the pkg-config program computes no sunrise"

echo "== the same program with the CMake package"
cmake -S "$consumer" -B "$work/consumer" -DCMAKE_PREFIX_PATH="$tree" >"$work/consumer.log" 2>&1 &&
    cmake --build "$work/consumer" >>"$work/consumer.log" 2>&1 || { cat "$work/consumer.log"; fail "the CMake package does not build"; }
[ "$(LD_LIBRARY_PATH=$lib "$work/consumer/sunrise")" = "$expected_sun" ] || fail "the CMake package program computes no sunrise"

(cd "$tree" && find . \( -type f -o -type l \) | sed 's|^\./||' | LC_ALL=C sort) >"$work/installed"
sh "$source/packaging/tests/check-packages.sh" "$build" "$source" "$work/installed" "$work"

echo "== installed programs, read-only tree, user's folders in a temporary home"
chmod -R a-w "$root"
home=$work/home
mkdir -p "$home/runtime" "$work/cwd"
chmod 700 "$home/runtime"
# The installed programs find the engine by their run path; in the
# system's library folders (prefix /usr) they need none, and here the
# loader is told where the tree's folder is.
run_env="HOME=$home XDG_RUNTIME_DIR=$home/runtime XDG_CONFIG_HOME=$home/config XDG_DATA_HOME=$home/data QT_QPA_PLATFORM=offscreen"
if ! readelf -d "$tree/bin/ortolanx" | grep -q RUNPATH; then
    run_env="$run_env LD_LIBRARY_PATH=$lib"
fi
cd "$work/cwd"
# shellcheck disable=SC2086
env -u LD_LIBRARY_PATH $run_env ORTOLAN_INSTALLED_PREFIX="$tree" "$paths_test" --gtest_brief=1 --gtest_filter='InstalledProgram.*'
# shellcheck disable=SC2086
env -u LD_LIBRARY_PATH $run_env "$tree/bin/kosmo" list --lat 48.2 --lon -16.37 --zone 1 --date 20.1.1996 --days 1 |
    grep -q '^  20\.01\.1996 SA    07:00    16:58' || fail "the installed kosmo list prints no list line"
# sat-update runs in the installed helper.
# shellcheck disable=SC2086
env -u LD_LIBRARY_PATH $run_env "$tree/bin/kosmo" sat-update --from "$source/orbits/tests/data/geo-elements.tle" 2>/dev/null |
    grep -q '^THOR 7	' || fail "the installed kosmo sat-update prints no list"

rm -rf "$home/config" "$home/data"
find "$root" -exec ls -ld --time-style=+%s.%N {} + >"$work/tree.before"
# shellcheck disable=SC2086
env -u LD_LIBRARY_PATH $run_env "$tree/bin/ortolanx" >"$work/ortolanx.log" 2>&1 &
program=$!
# Installed, it makes the user's settings folder at once; it then waits for
# the user (a busy machine may take a while to get there).
tries=0
while [ ! -d "$home/config/ortolan" ] && [ "$tries" -lt 100 ] && kill -0 "$program" 2>/dev/null; do
    sleep 0.2
    tries=$((tries + 1))
done
sleep 1
kill -0 "$program" 2>/dev/null || { cat "$work/ortolanx.log"; fail "the installed ortolanx ended at once"; }
grep -q "$lib/libkosmolib.so.1" "/proc/$program/maps" || fail "ortolanx did not load the installed engine"
kill "$program"
wait "$program" 2>/dev/null || true
[ -d "$home/config/ortolan" ] || fail "the installed ortolanx did not take the user's settings folder"
[ -z "$(ls -A "$work/cwd")" ] || fail "ortolanx wrote into the current directory"
find "$root" -exec ls -ld --time-style=+%s.%N {} + >"$work/tree.after"
diff -u "$work/tree.before" "$work/tree.after" || fail "ortolanx changed the installed tree"
echo "check-install: all checks passed"
