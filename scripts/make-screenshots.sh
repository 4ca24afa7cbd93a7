#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the screenshots of the program that the AppStream metadata names
# and the README shows (resources/screenshots/), from the real program on a
# virtual X display (Xvfb with the window manager openbox), in German and
# in English: the main window with a rise/set list, with the sky chart, and
# with the dish pointing window. The place is Hamburg and the moment the
# evening of 20 March 2027 (the clock is set with faketime), so a new run
# shows the same. Usage: make-screenshots.sh [BUILD_DIR] (default build/).
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh --screenshots
build=${1:-build}
[ -f "$build/CMakeCache.txt" ] || cmake -S . -B "$build"
cmake --build "$build" --target ortolanx --parallel "$(nproc)"
out=$(pwd)/resources/screenshots
mkdir -p "$out"

work=$(mktemp -d)
display=:$((200 + $$ % 500))
cleanup() {
    for pid in ${program:-} ${manager:-} ${server:-}; do
        kill "$pid" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

# The program beside its data files in a folder of its own, with a
# settings file of its own: the build folder's settings stay untouched.
cp -r "$build/bin/ortolanx" "$build"/bin/libkosmolib.so* "$build/bin/help" "$build"/bin/*.DAT \
    "$build/bin/WORLD.BMP" "$build"/bin/wmm2025.wmm* "$work/"
mkdir -p "$work/home/runtime"
chmod 700 "$work/home/runtime"

Xvfb "$display" -screen 0 1024x720x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
sleep 1.5
DISPLAY=$display openbox >/dev/null 2>&1 &
manager=$!
sleep 1

# One key stroke (xdotool's names) or several, then time for the window.
keys() {
    DISPLAY=$display xdotool key --delay 150 "$@"
    sleep 1.5
}

shot() {
    DISPLAY=$display import -window root -define png:exclude-chunks=date,time "$out/$1.png"
    echo "screenshots: $out/$1.png"
}

# $1 the language; the menus' mnemonics of the sky chart and of the dish
# pointing dialog in it.
take() {
    language=$1
    # The settings file is written in the program's code page (Windows-1252).
    printf '[Standort]\r\nL\344nge=-9.99\r\nBreite=53.55\r\nZeitzone=1.0\r\nOrt=Hamburg\r\nSommerzeit=0\r\n' \
        >"$work/ortolanx.ini"
    (cd "$work" && HOME="$work/home" XDG_RUNTIME_DIR="$work/home/runtime" DISPLAY=$display QT_QPA_PLATFORM=xcb \
        exec faketime -f "@2027-03-20 19:30:00" ./ortolanx --language "$language" >"$work/program.log" 2>&1) &
    started=$!
    sleep 4
    window=$(DISPLAY=$display xdotool search --sync --onlyvisible --name '^Ortolan$' | head -n 1)
    # faketime starts the program as its child: the window names its process.
    program=$(DISPLAY=$display xdotool getwindowpid "$window")
    DISPLAY=$display xdotool windowactivate --sync "$window" windowmove "$window" 0 0 windowsize "$window" 1024 720
    sleep 1
    keys F4
    keys Return
    shot "rise-set-list-$language"
    keys ctrl+F4
    # shellcheck disable=SC2086
    keys $2
    keys Return
    shot "sky-chart-$language"
    keys ctrl+F4
    # shellcheck disable=SC2086
    keys $3
    # The first satellite whose name starts so, one Hamburg sees.
    DISPLAY=$display xdotool type --delay 100 "Astra"
    keys Return
    shot "dish-pointing-$language"
    kill "$program"
    wait "$started" 2>/dev/null || true
    program=
}

take de "alt+i g" "alt+s a"
take en "alt+k s" "alt+s p"
