// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "locations/StandortEintrag.h"

#include "app/NumberFields.h"

#include <QStringList>

namespace
{
// Cuts an entry line at its TABs into four texts, joins such texts again, and turns a line into a
// Standort, parsing the numbers only in that last step.
const QChar Tab = QLatin1Char('\t');
}

int TabFieldLength(const QString &text)
{
    const qsizetype position = text.indexOf(Tab);
    return position < 0 ? 0 : static_cast<int>(position);
}

namespace StandortEintrag
{
Felder Split(const QString &eintrag)
{
    const QStringList parts = eintrag.split(Tab);
    Felder felder;
    felder.Ort = parts.value(0);
    felder.Breite = parts.value(1);
    felder.Laenge = parts.value(2);
    // Joining the rest again keeps further TABs, so nothing is lost: "a", "b", "c", "1", "x" give
    // the zone "1", TAB, "x".
    if (parts.size() > 3)
        felder.Zeitzone = parts.mid(3).join(Tab);
    return felder;
}

QString Join(const Felder &felder)
{
    return felder.Ort + Tab + felder.Breite + Tab + felder.Laenge + Tab + felder.Zeitzone;
}

Standort ToStandort(const QString &eintrag, bool sommerzeit)
{
    Felder felder = Split(eintrag);
    Standort standort;
    standort.Ort = felder.Ort.left(MaxOrtLength);
    standort.Breite = ParseRealField(felder.Breite).Value;
    standort.Laenge = ParseRealField(felder.Laenge).Value;
    standort.Sommerzeit = sommerzeit ? 1 : 0;
    // Needs Sommerzeit set just before: zone 1 with the box ticked gives 2.
    standort.Zeitzone = ParseRealField(felder.Zeitzone).Value + standort.Sommerzeit;
    return standort;
}
}
