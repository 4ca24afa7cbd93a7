// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Standort.h"

#include <QString>

// One entry of the location list: name TAB latitude TAB longitude TAB zone,
// latitude before longitude, longitude west positive, the standard zone of
// the place east positive and without a summer-time hour, for example
// "Wien\t48.21\t-16.37\t1".
namespace StandortEintrag
{
constexpr int MaxOrtLength = 50;      // room of Standort::Ort
constexpr int MaxEintragLength = 151; // what the dialog holds of one entry
constexpr int MaxTypedOrtLength = 34; // longest name typed in the dialog

struct Felder
{
    QString Ort;
    QString Breite;
    QString Laenge;
    QString Zeitzone;
};

// The four fields in their order. A hand-made line with fewer TABs yields
// empty texts for the missing fields (which parse as 0); a line without any
// TAB is all name. The zone field is the whole rest after the third TAB.
Felder Split(const QString &eintrag);

// Name, latitude, longitude and zone joined with TABs.
QString Join(const Felder &felder);

// The location an entry stands for, with the summer-time box state: Zeitzone
// is the entry's standard zone plus the summer-time hour. Fields that are
// not numbers give 0 and are not reported.
Standort ToStandort(const QString &eintrag, bool sommerzeit);
}

// Number of characters before the first TAB; 0 when the text holds no TAB.
int TabFieldLength(const QString &text);
