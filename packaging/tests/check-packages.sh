#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the three Debian packages of a build. Usage:
# check-packages.sh BUILD_DIR SOURCE_DIR INSTALLED_LIST WORK_DIR
# (INSTALLED_LIST: the files `cmake --install` puts below the prefix, one a
# line, relative to it, sorted)
#
#  1. `cpack -G DEB` makes libkosmolib1, libkosmolib-dev and ortolan;
#  2. every installed file is in exactly one of them, each in the package
#     it belongs to, and each package has its copyright and change notes;
#  3. the dependencies: ortolan and libkosmolib-dev on the libkosmolib1 of
#     the build; libkosmolib1's symbols file lists exactly the engine's
#     exports and agrees with the library (dpkg-gensymbols), and a program
#     built against the engine gets a dependency on libkosmolib1 from it;
#  4. dpkg installs the three into a scratch root (its own database, no
#     maintainer script run outside it), lists their files and removes them.
set -eu

build=$1
source=$2
installed=$3
work=$4

fail() {
    echo "check-packages: $*" >&2
    exit 1
}

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' "$build/CMakeCache.txt")
prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:[A-Z]*=//p' "$build/CMakeCache.txt")
libdir=$(sed -n 's/^CMAKE_INSTALL_LIBDIR:[A-Z]*=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
packages="libkosmolib1 libkosmolib-dev ortolan"
debs=$work/debs

echo "== cpack -G DEB"
(cd "$build" && cpack -G DEB -B "$debs") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
for package in $packages; do
    deb=$debs/${package}_${version}_$arch.deb
    [ -f "$deb" ] || fail "no package $package: $(ls "$debs")"
    dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed "s|^\./${prefix#/}/||" |
        LC_ALL=C sort >"$work/$package.files"
    dpkg-deb -f "$deb" Package | grep -qx "$package" || fail "$deb is not named $package"
done

echo "== the same descriptions and copyright as the source package"
# The Description of package $1 in debian/control, as dpkg-deb -f prints it.
control_description() {
    awk -v package="$1" '
        /^Package: / { current = $2 }
        current == package && /^Description: / { sub(/^Description: /, ""); print; more = 1; next }
        current == package && more && /^ / { print; next }
        { more = 0 }' "$source/debian/control"
}
for package in $packages; do
    dpkg-deb -f "$debs/${package}_${version}_$arch.deb" Description >"$work/$package.description"
    control_description "$package" | diff -u - "$work/$package.description" ||
        fail "the description of $package differs from debian/control's"
done
cmp "$source/packaging/copyright" "$source/debian/copyright" || fail "debian/copyright is not packaging/copyright"

echo "== each installed file in exactly one package"
cat "$work/libkosmolib1.files" "$work/libkosmolib-dev.files" "$work/ortolan.files" | LC_ALL=C sort >"$work/packaged"
duplicates=$(uniq -d "$work/packaged")
[ -z "$duplicates" ] || fail "files in more than one package: $duplicates"
diff -u "$installed" "$work/packaged" || fail "the packages' files differ from the installed files"

# The engine's files: the library alone in libkosmolib1, what a program
# built against it needs in libkosmolib-dev; the rest is ortolan's.
belongs() {
    case $1 in
        "$libdir"/libkosmolib.so.1*) echo libkosmolib1 ;;
        include/kosmolib.h | "$libdir"/libkosmolib.so | "$libdir"/pkgconfig/* | "$libdir"/cmake/kosmolib/*)
            echo libkosmolib-dev ;;
        share/doc/*/*) echo "$1" | cut -d/ -f3 ;;
        *) echo ortolan ;;
    esac
}
for package in $packages; do
    while read -r file; do
        [ "$(belongs "$file")" = "$package" ] || fail "$file is in $package, not in $(belongs "$file")"
    done <"$work/$package.files"
    for note in copyright changelog.gz; do
        grep -qx "share/doc/$package/$note" "$work/$package.files" || fail "$package has no $note"
    done
done
grep -q '^share/bash-completion/completions/kosmo$' "$work/ortolan.files" || fail "ortolan has no kosmo completion"

echo "== dependencies and symbols"
for package in libkosmolib-dev ortolan; do
    dpkg-deb -f "$debs/${package}_${version}_$arch.deb" Depends | tr ',' '\n' |
        grep -qx " *libkosmolib1 (= $version)" || fail "$package does not depend on libkosmolib1 (= $version)"
done
library_deb=$debs/libkosmolib1_${version}_$arch.deb
mkdir "$work/control"
dpkg-deb -e "$library_deb" "$work/control"
grep -E '^[[:space:]]*[A-Z_]+[[:space:]]+@[0-9]+' "$source/engine/kosmolib.def" | awk '{print $1 "@Base"}' |
    LC_ALL=C sort >"$work/symbols.expected"
sed -n 's/^ \([^ ]*\) .*/\1/p' "$work/control/symbols" | LC_ALL=C sort >"$work/symbols.listed"
diff -u "$work/symbols.expected" "$work/symbols.listed" || fail "the symbols file does not list the engine's exports"
grep -q "^libkosmolib 1 libkosmolib1 (>= $version)$" "$work/control/shlibs" || fail "libkosmolib1 has no shlibs line"

# A source package "consumer" as dpkg-shlibdeps meets it: libkosmolib1 in
# its build folder with the symbols file, and a program that uses the engine.
pkgdir=$work/consumer-src/debian/libkosmolib1
mkdir -p "$pkgdir/DEBIAN"
dpkg-deb -x "$library_deb" "$pkgdir"
cp "$work/control/symbols" "$pkgdir/DEBIAN/symbols"
: >"$work/consumer-src/debian/control"
library=$(find "$pkgdir" -name 'libkosmolib.so.1.*' -type f)
(cd "$work/consumer-src" && dpkg-gensymbols -plibkosmolib1 -v"$version" -P"$pkgdir" -e"$library" \
    -I"$pkgdir/DEBIAN/symbols" -O"$work/symbols.generated" -c4) ||
    fail "the symbols file does not agree with the library's exports"
cc -std=c99 -o "$work/consumer-src/sunrise" "$source/packaging/tests/consumer/sunrise.c" \
    -I"$source/engine/include" "$library"
(cd "$work/consumer-src" && dpkg-shlibdeps -O -l"$(dirname "$library")" sunrise) >"$work/substvars" 2>"$work/shlibdeps.log" ||
    { cat "$work/shlibdeps.log"; fail "dpkg-shlibdeps failed on a program using the engine"; }
grep -q "libkosmolib1 (>= $version)" "$work/substvars" || fail "a program using the engine gets no dependency on libkosmolib1: $(cat "$work/substvars")"

echo "== dpkg installs the packages into a scratch root"
scratch=$work/scratch
admin=$scratch/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
: >"$admin/status"
: >"$admin/available"
# The scratch database knows none of the system's packages (libc6, Qt), so
# their dependencies are not checked; the library's maintainer scripts only
# activate the ldconfig trigger, which no package of the scratch root awaits.
dpkg_scratch() {
    dpkg --root="$scratch" --force-not-root --force-depends --force-script-chrootless --log=/dev/null "$@"
}
dpkg_scratch --install "$debs"/*.deb >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --install failed"; }
for package in $packages; do
    dpkg-query --admindir="$admin" -W -f='${Status}' "$package" | grep -q 'install ok installed' ||
        fail "$package is not installed in the scratch root"
    dpkg-query --admindir="$admin" -L "$package" | sed "s|^$prefix/||" | LC_ALL=C sort >"$work/$package.listed"
    missing=$(LC_ALL=C comm -23 "$work/$package.files" "$work/$package.listed")
    [ -z "$missing" ] || fail "dpkg does not list these files of $package: $missing"
    while read -r file; do
        [ -e "$scratch$prefix/$file" ] || [ -L "$scratch$prefix/$file" ] || fail "$file of $package is not in the scratch root"
    done <"$work/$package.files"
done
ls "$admin/info" | grep -q '^libkosmolib1.*\.symbols$' || fail "dpkg keeps no symbols file for libkosmolib1"
dpkg_scratch --purge ortolan libkosmolib-dev libkosmolib1 >>"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg --purge failed"; }
[ -z "$(find "$scratch$prefix" -type f 2>/dev/null)" ] || fail "files are left in the scratch root after the purge"
echo "check-packages: all checks passed"
