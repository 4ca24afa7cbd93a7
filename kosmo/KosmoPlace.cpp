// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/KosmoPlace.h"

#include "clock/ClockZone.h"
#include "clock/RegionFinder.h"
#include "clock/ZoneTable.h"
#include "profile/CodePage.h"
#include "profile/OutsideFile.h"
#include "text/Phrase.h"
#include "text/StrictNumber.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <optional>

namespace
{
// Settles latitude, longitude and zone in the arguments before a command computes with them.
// ResolvePlace first takes a named place from the list, then demands both coordinates, and last
// turns a region into an offset. That order matters: the list step may itself set the region which
// the last step reads. Each step changes the same KosmoArguments, and values from the command line
// take precedence over the list's.
constexpr qint64 MaxListSize = 4 * 1024 * 1024;

// One line of the location list: name TAB latitude TAB longitude (west
// positive) TAB the standard zone.
struct ListedPlace
{
    double Latitude = 0;
    double Longitude = 0;
    double Zone = 0;
};

double FieldNumber(const QString &field)
{
    // Blanks around the number are allowed; a field that is no number counts as 0 and the line is
    // still used.
    return StrictNumber(field.trimmed().toStdString()).value_or(0);
}

// The list's line named `name` (letter case aside); none when the file
// cannot be read or holds no such name.
std::optional<ListedPlace> FindListed(const QString &path, const QString &name)
{
    const std::optional<QByteArray> bytes = ReadOutsideFile(path, MaxListSize);
    if (!bytes)
        return std::nullopt;
    for (QString line : CodePage::Decode(*bytes).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QStringList fields = line.split(QLatin1Char('\t'));
        // The whole name must match, further fields are ignored, and the first of several equal
        // names wins. "wien" finds "Wien", 48.2, -16.37, 1.
        if (fields.size() >= 4 && fields[0].compare(name, Qt::CaseInsensitive) == 0)
            return ListedPlace{FieldNumber(fields[1]), FieldNumber(fields[2]), FieldNumber(fields[3])};
    }
    return std::nullopt;
}

QString ListPath(const std::string &dataFolder)
{
    const QString name = QStringLiteral("STAEDTE.DAT");
    if (QFileInfo(name).isFile())
        return name;
    // Not checked for existence: a missing file shows only when FindListed reads it.
    return QDir(QString::fromStdString(dataFolder)).filePath(name);
}

bool TakeListedPlace(KosmoArguments &a, const std::string &dataFolder)
{
    const QString path = ListPath(dataFolder);
    const std::optional<ListedPlace> listed = FindListed(path, QString::fromStdString(a.Place));
    // An unreadable list and an unlisted name both end here, with the same message.
    if (!listed) {
        std::fprintf(stderr, Phrase(a.Language, "kosmo: Ort nicht in %s: %s\n", "kosmo: place not in %s: %s\n"),
                     QDir::toNativeSeparators(path).toLocal8Bit().constData(), a.Place.c_str());
        return false;
    }
    if (!a.LatitudeGiven)
        a.Latitude = listed->Latitude;
    if (!a.LongitudeGiven)
        a.Longitude = listed->Longitude;
    // Set only after both checks above, which would otherwise skip the list's values; ResolvePlace
    // then accepts the place as complete.
    a.LatitudeGiven = a.LongitudeGiven = true;
    if (!a.ZoneGiven)
        a.Zone = listed->Zone;
    // With --zone, a region found here would make ResolvePlace overwrite the zone that was given.
    if (a.ZoneGiven || a.RegionGiven)
        return true;
    RegionFinder finder(ReadZoneTables(DefaultZoneTables()).Sites, QDateTime::currentDateTimeUtc());
    // Searches with the final values, so a --lat beside --place also shifts the point.
    a.Region = finder.Find(a.Latitude, a.Longitude, a.Zone).toStdString();
    return true;
}

// The offset of the region at the local moment of the date and time.
void TakeRegionOffset(KosmoArguments &a, const ClockZone &clock)
{
    const QDate day(a.Year, a.Month, a.Day);
    // An impossible date leaves Zone as it was.
    if (!day.isValid())
        return;
    // Time is in hours. Rounding keeps a fraction such as 19:04 from falling to the minute before;
    // 12.5 gives 750 minutes, 12:30.
    const int minutes = static_cast<int>(std::lround(a.Time * 60));
    a.Zone = clock.OffsetHours(clock.MomentOf(day, QTime(0, 0).addSecs(minutes * 60)));
}
} // namespace

bool ResolvePlace(KosmoArguments &a, const std::string &dataFolder)
{
    if (!NeedsPlace(a.Command))
        return true;
    if (!a.Place.empty() && !TakeListedPlace(a, dataFolder))
        return false;
    if (!a.LatitudeGiven || !a.LongitudeGiven) {
        std::fprintf(stderr,
                     Phrase(a.Language, "kosmo: %s braucht einen Ort: --place NAME oder --lat und --lon\n",
                            "kosmo: %s needs a place: --place NAME or --lat and --lon\n"),
                     a.Command.c_str());
        return false;
    }
    // Without a region the zone given or listed stands.
    if (a.Region.empty())
        return true;
    const std::optional<ClockZone> clock = ClockZone::Region(QString::fromStdString(a.Region));
    if (!clock) {
        std::fprintf(stderr, Phrase(a.Language, "kosmo: unbekannte Zeitzonenregion: %s\n", "kosmo: unknown time-zone region: %s\n"),
                     a.Region.c_str());
        return false;
    }
    TakeRegionOffset(a, *clock);
    return true;
}
