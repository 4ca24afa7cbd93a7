#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The program started where there is no graphical session (a terminal over
# ssh, a build machine): --help and --version print their text and end with
# 0; without them it says in the interface's language what it misses and
# ends with 1, instead of the toolkit's abort. Usage: check-without-display.sh ORTOLANX
set -eu
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A copy with the engine beside it and no settings file, whose language
# would outweigh the environment's.
mkdir "$work/bin"
cp "$1" "$(dirname "$1")"/libkosmolib.so* "$work/bin/"
program=$work/bin/ortolanx

fail() {
    echo "check-without-display: $*" >&2
    exit 1
}

# Runs the program without any display and with LANG=$1; the rest are its
# arguments. Sets status, and the outputs in $work/out and $work/err.
run() {
    language=$1
    shift
    status=0
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$language" \
        HOME="$work" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" \
        "$program" "$@" >"$work/out" 2>"$work/err" || status=$?
}

for language in de_DE.UTF-8 en_GB.UTF-8; do
    run "$language" --help
    [ "$status" -eq 0 ] || fail "--help ($language) ended with $status: $(cat "$work/err")"
    grep -q -- "--language de|en" "$work/out" || fail "--help ($language) prints no usage"
    run "$language" --version
    [ "$status" -eq 0 ] || fail "--version ($language) ended with $status"
    grep -qx "ortolanx (Ortolan) [0-9.]*" "$work/out" || fail "--version prints: $(cat "$work/out")"
done
run en_GB.UTF-8 --language de --help
grep -q "^Aufruf: ortolanx" "$work/out" || fail "--language de --help is not German"

run de_DE.UTF-8
[ "$status" -eq 1 ] || fail "without a display the program ended with $status"
grep -qx "Ortolan braucht eine grafische Oberfläche (X11 oder Wayland); DISPLAY ist nicht gesetzt." "$work/err" ||
    fail "the German message is: $(cat "$work/err")"
run de_DE.UTF-8 --language en
[ "$status" -eq 1 ] || fail "without a display (--language en) the program ended with $status"
grep -qx "Ortolan needs a graphical session (X11 or Wayland); DISPLAY is not set." "$work/err" ||
    fail "the English message is: $(cat "$work/err")"
[ ! -s "$work/out" ] || fail "without a display the program printed: $(cat "$work/out")"
echo "check-without-display: all checks passed"
