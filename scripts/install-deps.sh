#!/bin/sh
# Installs the Debian 12 packages that building, running and testing Ortolan
# need, when they are missing. Root runs apt-get directly, others use sudo.
set -eu

packages="build-essential cmake pkg-config qt6-base-dev libgtest-dev
libbenchmark-dev zlib1g-dev fonts-liberation2 poppler-utils qt6-translations-l10n
faketime clang libclang-rt-14-dev python3 desktop-file-utils appstream"
# The satellite list update: its longitudes are checked against SGP4.
packages="$packages python3-sgp4"
# Making the Debian package (scripts/make-deb.sh) needs these as well.
if [ "${1:-}" = "--deb" ]; then
    packages="$packages dpkg-dev lintian"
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
$apt_get update
# shellcheck disable=SC2086
DEBIAN_FRONTEND=noninteractive $apt_get install -y --no-install-recommends $missing
