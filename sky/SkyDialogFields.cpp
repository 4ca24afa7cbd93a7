// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/SkyDialogFields.h"

#include "app/NumberFields.h"
#include "platform/InterfaceTexts.h"
#include "profile/CodePage.h"
#include "text/DecimalText.h"

#include "kosmolib.h"

#include <cmath>

namespace {

// Parses a copy, so the parser cannot alter the text kept in the record.
int IntValue(const QString &text)
{
    QString field = text;
    return ParseIntField(field).Value;
}

}

// The zone is rounded with halves going away from zero: 5.5 is shown as 6 and -3.5 as -4.
void PresetSkyDialogFields(SkyDialogFields &fields, const QDate &today, double zone)
{
    fields.YearField = QString::number(today.year());
    fields.MonthField = QString::number(today.month());
    fields.DayField = QString::number(today.day());
    // Must come before the time is read back as text. It sets the time held by the engine, which
    // all windows share.
    CAL_SET_SYS_TIME();
    fields.TimeField = CodePage::FromWindows1252(QByteArray(CAL_GET_TIME_STR()));
    // lround keeps "-0" out of the field for zones just west of Greenwich.
    fields.ZoneField = QString::number(std::lround(zone));
}

void PresetSkyDialogFields(SkyDialogFields &fields, const ClockZone &clock, const QDateTime &utcNow)
{
    if (!clock.HasRegion()) {
        PresetSkyDialogFields(fields, QDate::currentDate(), clock.OffsetHours(utcNow));
        return;
    }
    const ClockReading reading = clock.Reading(utcNow);
    PresetSkyDialogFields(fields, reading.Date, reading.OffsetSeconds / 3600.0);
    fields.TimeField = reading.Time.toString(QStringLiteral("hh:mm"));
}

void FollowClock(SkyRequest &request, const ClockZone &clock, double proposedZone)
{
    const QDate day(request.Year, request.Month, request.Day);
    if (!clock.HasRegion() || !day.isValid() || request.Zone != static_cast<double>(std::lround(proposedZone)))
        return;
    const int minutes = static_cast<int>(std::lround(request.Time * 60));
    const QTime time(minutes / 60 % 24, minutes % 60);
    const QDateTime moment = clock.MomentOf(day, time);
    request.Zone = clock.OffsetHours(moment);
    request.ClockName = QStringLiteral("%1, %2").arg(clock.Abbreviation(moment, ShownLanguage()),
                                                     QString::fromStdString(UtcOffsetText(request.Zone)));
}

SkyRequest SkyRequestFromFields(const SkyDialogFields &fields, double longitude, double latitude,
                                const QString &placeName)
{
    SkyRequest request;
    request.Longitude = longitude;
    request.Latitude = latitude;
    QString zone = fields.ZoneField;
    request.Zone = ParseRealField(zone).Value;
    request.PlaceName = placeName;
    // The temporary byte array lives until the end of this statement, so the pointer stays valid
    // during the call.
    request.Time = ATOTIME(CodePage::ToWindows1252(fields.TimeField).constData());
    request.Day = IntValue(fields.DayField);
    request.Month = IntValue(fields.MonthField);
    request.Year = IntValue(fields.YearField);
    return request;
}
