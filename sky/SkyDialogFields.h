// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/ClockZone.h"

#include "sky/SkyRequest.h"

#include <QDate>
#include <QString>

// The texts of the moment dialogs of the sky and satellite views, kept
// from one dialog to the next until the next preset. The program has one
// set that both dialogs share, empty at program start.
struct SkyDialogFields
{
    QString YearField;  // at most 4 characters
    QString MonthField; // at most 2
    QString DayField;   // at most 2
    QString TimeField;  // "hh:mm"
    QString ZoneField;  // at most 3, whole hours east positive
};

// The preset before each dialog: the date `today`, the present time of the
// PC clock as the engine reads it, and `zone` rounded to whole hours.
void PresetSkyDialogFields(SkyDialogFields &fields, const QDate &today, double zone);
// The preset by the clock of a place with a region: the date, the time and
// the offset (in whole hours) the clock shows at `utcNow`; without a region
// as above with the PC's date and the clock's fixed offset.
void PresetSkyDialogFields(SkyDialogFields &fields, const ClockZone &clock, const QDateTime &utcNow);

// With a region, a request that keeps the zone the dialog proposed
// (`proposedZone`) takes the offset the clock shows at the request's
// moment, so that a date in the other half of the year is read in its own
// offset; a zone the user typed, or a clock without a region, stays.
void FollowClock(SkyRequest &request, const ClockZone &clock, double proposedZone);

// The request for the place given, at the moment and zone of the texts;
// a text that does not convert gives 0 for its value.
SkyRequest SkyRequestFromFields(const SkyDialogFields &fields, double longitude, double latitude,
                                const QString &placeName);
