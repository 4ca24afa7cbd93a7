#!/bin/bash
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Sources the bash completion of kosmo and completes words as a user's Tab
# would: the command, options, the choices of --twilight, --kind and
# --language, files after --from, --out and --tle, and nothing after an option
# that takes a value.
# Usage: completion.sh COMPLETION_FILE
set -u
# shellcheck source=/dev/null
source "$1"
[ "$(complete -p kosmo)" = "complete -F _kosmo kosmo" ] || { echo "kosmo has no completion function" >&2; exit 1; }

failed=0
# expect "WORDS" "EXPECTED": the last word of WORDS is the one completed.
expect() {
    read -r -a COMP_WORDS <<<"$1"
    [[ $1 == *" " ]] && COMP_WORDS+=("")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    _kosmo
    local got="${COMPREPLY[*]}"
    if [ "$got" != "$2" ]; then
        echo "completing '$1': got '$got', expected '$2'" >&2
        failed=1
    fi
}

expect "kosmo " "list sun moon sat skew outage point planets sat-update motor multifeed passes track"
expect "kosmo m" "moon motor multifeed"
expect "kosmo s" "sun sat skew sat-update"
expect "kosmo p" "point planets passes"
expect "kosmo ou" "outage"
expect "kosmo x" ""
expect "kosmo list --t" "--time --twilight --tz --tle"
expect "kosmo outage --lat 48.2 --d" "--date --days --diameter"
expect "kosmo -" "--lat --lon --zone --date --time --days --twilight --kind --sat --name --year --diameter --frequency --offset --from --out --csv --language --help --tz --place --force --csv-separator --limit --list --focal --tle --min-alt --visible --ics --horizon"
expect "kosmo list --twilight " "0 1 2 3"
expect "kosmo sun --kind 2" "2"
expect "kosmo sun --language " "de en"
expect "kosmo list --horizon /nonexistent-dir/" ""
expect "kosmo sun --language e" "en"
expect "kosmo --l" "--lat --lon --language --limit --list"
expect "kosmo list --tz Europe/Vie" "Europe/Vienna"
expect "kosmo list --tz kei" "keine"
expect "kosmo list --place " ""
expect "kosmo multifeed --focal " ""
expect "kosmo sat --sat " ""
expect "kosmo point --offset " ""
folder=$(mktemp -d)
touch "$folder/geo.tle"
expect "kosmo sat-update --from $folder/geo." "$folder/geo.tle"
expect "kosmo motor --list $folder/geo." "$folder/geo.tle"
expect "kosmo passes --tle $folder/geo." "$folder/geo.tle"
expect "kosmo passes --min-alt " ""
rm -r "$folder"
expect "kosmo list --csv " "--lat --lon --zone --date --time --days --twilight --kind --sat --name --year --diameter --frequency --offset --from --out --csv --language --help --tz --place --force --csv-separator --limit --list --focal --tle --min-alt --visible --ics --horizon"
exit $failed
