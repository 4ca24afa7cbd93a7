#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Ortolan developers
# SPDX-License-Identifier: GPL-3.0-or-later
#
# check-translations.sh <lupdate> <source folder>
#
# Every folder with an English catalogue <folder>/translations/<folder>_en.ts
# is scanned again by lupdate (its sources without its tests) into a copy
# of the catalogue. The copy must have no text without a finished English
# translation (unfinished: new or changed German texts) and none whose
# German text is gone from the sources (obsolete, vanished).
set -eu
lupdate=$1
cd "$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
checked=0
failed=0
for catalogue in */translations/*_en.ts; do
    folder=${catalogue%%/*}
    [ "$catalogue" = "$folder/translations/${folder}_en.ts" ] || continue
    copy="$work/${folder}_en.ts"
    cp "$catalogue" "$copy"
    find "$folder" -path "$folder/tests" -prune -o \( -name '*.cpp' -o -name '*.h' \) -print | sort >"$work/sources"
    if ! "$lupdate" @"$work/sources" -ts "$copy" -source-language de -target-language en -locations none \
        >"$work/log" 2>&1; then
        cat "$work/log"
        failed=1
        continue
    fi
    checked=$((checked + 1))
    if grep -n -B2 'type="\(unfinished\|obsolete\|vanished\)"' "$copy"; then
        echo "$catalogue: entries above are unfinished, obsolete or vanished; run lupdate and translate them"
        failed=1
    fi
done
if [ "$checked" -eq 0 ]; then
    echo "no catalogue found"
    exit 1
fi
echo "$checked catalogues checked"
exit "$failed"
