#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian 12 packages that building, running and testing Ortolan
# need, when they are missing. Root runs apt-get directly, others use sudo.
set -eu

packages="build-essential cmake pkg-config qt6-base-dev libgtest-dev
libbenchmark-dev zlib1g-dev fonts-liberation2 poppler-utils qt6-translations-l10n
faketime clang libclang-rt-14-dev python3 desktop-file-utils appstream
libgeographiclib-dev liberfa-dev python3-ephem
python3-sgp4 qt6-tools-dev qt6-l10n-tools locales tzdata"
# The magnetic model's second implementation runs on Node.js with npm: from
# Debian unless the machine has them already (a Node.js of its own bundles
# npm and conflicts with Debian's npm package).
if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
    packages="$packages nodejs npm"
fi
# The licence check (reuse lint) and the packages that packaging_install
# builds with cpack and installs into a scratch root.
packages="$packages reuse dpkg-dev file"
# Making the Debian packages (scripts/make-deb.sh: dpkg-buildpackage with
# debhelper, lintian) and the screenshots of the program on a virtual
# display (scripts/make-screenshots.sh) need these as well.
if [ "${1:-}" = "--deb" ]; then
    packages="$packages debhelper lintian git xz-utils"
fi
if [ "${1:-}" = "--screenshots" ]; then
    packages="$packages xvfb openbox xdotool x11-apps imagemagick"
fi

missing=""
for package in $packages; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $package"
    fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    apt_get="apt-get"
else
    apt_get="sudo apt-get"
fi
echo "Installing:$missing"
# Another package manager (an automatic update, say) may hold apt's locks:
# wait up to ten minutes for them rather than fail at once. apt-get install
# waits by its lock time-out and says so; apt-get update does not wait for
# the lock of the package lists, so it is tried again here.
lock_timeout=600
waited=0
until output=$($apt_get update 2>&1); do
    if ! printf '%s\n' "$output" | grep -q "/var/lib/apt/lists/lock" || [ "$waited" -ge "$lock_timeout" ]; then
        printf '%s\n' "$output" >&2
        exit 1
    fi
    [ "$waited" -eq 0 ] && echo "Another package manager holds the lock of the package lists; waiting up to $lock_timeout s ..."
    sleep 5
    waited=$((waited + 5))
done
printf '%s\n' "$output"
echo "(Waits up to $lock_timeout s when another package manager holds the package lock.)"
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $apt_get -o DPkg::Lock::Timeout=$lock_timeout install -y --no-install-recommends $missing
