// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramOptions.h"

#include "app/Standort.h"

#include "clock/ClockZone.h"
#include "clock/RegionFinder.h"

#include "platform/IniFile.h"
#include "text/StrictNumber.h"

#include <QCoreApplication>
#include <QList>

#include <utility>

namespace
{
// Reads and writes the program's options and the current place as text entries in two sections of
// the settings file. Loading replaces missing or unusable numbers with defaults, while saving
// collects a section's entries and hands them to WriteSettings() together. Choices that exclude
// each other are separate flags in the options record but a single number in the file, so
// LoadOptions() and the two functions SpeedbarValue() and TileValue() must stay inverse to each
// other.
constexpr int StandortOrtBuffer = 35; // 34 characters and the terminating zero
constexpr int RealSettingBuffer = 81;
constexpr int RegionBuffer = 81;

// Any value but 0 counts as set, so a 7 in the file becomes 1 and is saved as 1 the next time.
quint16 Flag(int value)
{
    return value != 0 ? 1 : 0;
}

// The region of a place saved before places had one: the region whose
// standard zone is the saved zone without its summer-time hour.
QString FoundRegion(const Standort &standort, const QStringList &zoneTables)
{
    RegionFinder finder(ReadZoneTables(zoneTables).Sites, QDateTime::currentDateTimeUtc());
    // A saved zone of 2.0 with a Sommerzeit of 1 is searched as 1.0.
    return finder.Find(standort.Breite, standort.Laenge, standort.Zeitzone - standort.Sommerzeit);
}

int ReadSettingInt(IniFile &settings, const QString &key, int defaultValue)
{
    return settings.ReadInt(SettingsKeys::Einstellungen, key, defaultValue);
}

// Written as an unsigned 16-bit number: -1 becomes "65535" and 70000 becomes "4464". Values from 0
// to 65535 stay as they are.
QString IntSettingText(int value)
{
    return QString::number(static_cast<quint16>(value));
}

// Fixed notation with a decimal point whatever the system's locale, so 7.416 with two decimals is
// "7.42".
QString RealSettingText(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Sets the entries of one section with a single rewrite of the settings
// file: a rewrite per entry made quitting slow, and one rewrite keeps the
// entries together, all written or none.
bool WriteSettings(const QString &file, const QString &section,
                   const QList<std::pair<QString, QString>> &entries)
{
    return IniFile(file).WriteStrings(section, entries);
}
} // namespace

// The flags are tested in order, top before right. Left is what remains, so a record with no flag
// set also gives 2.
int SpeedbarValue(const ProgramOptionsRecord &options)
{
    if (options.SpeedbarOben)
        return 0;
    if (options.SpeedbarRechts)
        return 1;
    return 2;
}

// Looks at TeilenVertikal alone; TeilenHorizontal is taken to be its opposite.
int TileValue(const ProgramOptionsRecord &options)
{
    return options.TeilenVertikal ? 0 : 1;
}

ProgramOptionsRecord LoadOptions(const QString &file)
{
    IniFile settings(file);
    ProgramOptionsRecord options;
    // On unless the file says otherwise: a place chosen is kept.
    options.StandortSichern = Flag(ReadSettingInt(settings, SettingsKeys::StandortSichern, 1));
    options.StandortlisteSichern = Flag(ReadSettingInt(settings, SettingsKeys::StandortlisteSichern, 0));

    int speedbar = ReadSettingInt(settings, SettingsKeys::Speedbar, 0);
    // Without this check a 5 in the file would set none of the three flags, and the next save
    // would turn it into 2, the left edge.
    if (speedbar < 0 || speedbar > 2)
        speedbar = 0;
    options.SpeedbarOben = speedbar == 0;
    options.SpeedbarRechts = speedbar == 1;
    options.SpeedbarLinks = speedbar == 2;

    int tile = ReadSettingInt(settings, SettingsKeys::FensterTeilen, 0);
    // The same for tiling: a 2 would leave both flags off and be saved as 1.
    if (tile < 0 || tile > 1)
        tile = 0;
    options.TeilenVertikal = tile == 0;
    options.TeilenHorizontal = tile == 1;

    options.Gradnetz = Flag(ReadSettingInt(settings, SettingsKeys::Gradnetz, 0));
    return options;
}

// Both flag groups shrink to one number each: with SpeedbarRechts set, the entry Speedbar is "1".
// False means that the write failed.
bool SaveOptions(const QString &file, const ProgramOptionsRecord &options)
{
    return WriteSettings(file, SettingsKeys::Einstellungen,
        {{SettingsKeys::StandortSichern, IntSettingText(options.StandortSichern)},
         {SettingsKeys::StandortlisteSichern, IntSettingText(options.StandortlisteSichern)},
         {SettingsKeys::Speedbar, IntSettingText(SpeedbarValue(options))},
         {SettingsKeys::FensterTeilen, IntSettingText(TileValue(options))},
         {SettingsKeys::Gradnetz, IntSettingText(options.Gradnetz)}});
}

// Every entry has its own default, so a file without the section still gives a complete place.
// That place has no region, as no name is stored for it.
Standort LoadCurrentStandort(const QString &file, const QStringList &zoneTables)
{
    IniFile settings(file);
    const QString &section = SettingsKeys::Standort;
    Standort standort;
    standort.Laenge = ReadRealSetting(settings, section, SettingsKeys::Laenge, -10.0);
    standort.Breite = ReadRealSetting(settings, section, SettingsKeys::Breite, 50.0);
    standort.Zeitzone = ReadRealSetting(settings, section, SettingsKeys::Zeitzone, 1.0);
    // The name of the location before the user chose one, in the shown language.
    standort.Ort = settings.ReadString(section, SettingsKeys::Ort,
                                       QCoreApplication::translate("Standort", "Standartvorgabe"), StandortOrtBuffer);
    standort.Sommerzeit = static_cast<short>(settings.ReadInt(section, SettingsKeys::Sommerzeit, 0));
    // Read last, because FoundRegion() needs the coordinates, the zone and the summer-time value
    // already filled in.
    const QString region = settings.ReadString(section, SettingsKeys::Zeitzonenregion, QString(), RegionBuffer);
    // A known region is kept. KeineRegion says that the place was saved without one, so nothing is
    // searched. Any other text, a missing entry included, starts the search, but only if a name is
    // stored: the name is read again with an empty default, since standort.Ort may hold the preset
    // one.
    if (ClockZone::Region(region))
        standort.Zeitzonenregion = region;
    else if (region != SettingsKeys::KeineRegion && !settings.ReadString(section, SettingsKeys::Ort, QString(), StandortOrtBuffer).isEmpty())
        standort.Zeitzonenregion = FoundRegion(standort, zoneTables);
    return standort;
}

// An empty region is written as KeineRegion. Left empty, it would look like an entry from before
// regions existed, and the next load would search for one.
bool SaveCurrentStandort(const QString &file, const Standort &standort)
{
    return WriteSettings(file, SettingsKeys::Standort,
        {{SettingsKeys::Laenge, RealSettingText(standort.Laenge, 2)},
         {SettingsKeys::Breite, RealSettingText(standort.Breite, 2)},
         {SettingsKeys::Zeitzone, RealSettingText(standort.Zeitzone, 1)},
         {SettingsKeys::Ort, standort.Ort},
         {SettingsKeys::Sommerzeit, IntSettingText(standort.Sommerzeit)},
         {SettingsKeys::Zeitzonenregion,
          standort.Zeitzonenregion.isEmpty() ? SettingsKeys::KeineRegion : standort.Zeitzonenregion}});
}

// On failure value keeps what it had, so a caller must check the result or set it beforehand.
bool ParseSettingReal(const QString &text, double &value)
{
    const std::optional<double> number = StrictNumber(text.toStdString());
    if (!number)
        return false;
    value = *number;
    return true;
}

double ReadRealSetting(IniFile &settings, const QString &section, const QString &key, double defaultValue)
{
    // The default "XXX" is no number, so a missing entry fails the parsing like a damaged one and
    // both give defaultValue. A stored "0" still counts as 0.
    const QString text = settings.ReadString(section, key, QStringLiteral("XXX"), RealSettingBuffer);
    double value = 0.0;
    return ParseSettingReal(text, value) ? value : defaultValue;
}

// Writes a single entry through the caller's IniFile; entries that belong together go through
// WriteSettings() instead.
bool WriteRealSetting(IniFile &settings, const QString &section, const QString &key, double value, int decimals)
{
    return settings.WriteString(section, key, RealSettingText(value, decimals));
}

// Shares the 16-bit text form of IntSettingText(), so a negative value is not stored with its
// sign.
bool WriteIntSetting(IniFile &settings, const QString &section, const QString &key, int value)
{
    return settings.WriteString(section, key, IntSettingText(value));
}
