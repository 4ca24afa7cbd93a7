// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramOptions.h"

#include "app/ProgramPaths.h"
#include "app/Standort.h"

#include "dish/StrictNumber.h"
#include "platform/IniFile.h"

#include <QList>

#include <utility>

ProgramOptionsRecord ProgramOptions;

namespace
{
constexpr int StandortOrtBuffer = 35; // 34 characters and the terminating zero
constexpr int RealSettingBuffer = 81;

quint16 Flag(int value)
{
    return value != 0 ? 1 : 0;
}

int ReadSettingInt(const QString &key, int defaultValue)
{
    return ReadProfileInt(SettingsFile, SettingsKeys::Einstellungen, key, defaultValue);
}

QString IntSettingText(int value)
{
    return QString::number(static_cast<quint16>(value));
}

QString RealSettingText(double value, int decimals)
{
    return QString::number(value, 'f', decimals);
}

// Sets the entries of one section with a single rewrite of the settings
// file: a rewrite per entry made quitting slow, and one rewrite keeps the
// entries together, all written or none.
bool WriteSettings(const QString &section, const QList<std::pair<QString, QString>> &entries)
{
    return WriteProfileStrings(SettingsFile, section, entries);
}
} // namespace

int SpeedbarValue(const ProgramOptionsRecord &options)
{
    if (options.SpeedbarOben)
        return 0;
    if (options.SpeedbarRechts)
        return 1;
    return 2;
}

int TileValue(const ProgramOptionsRecord &options)
{
    return options.TeilenVertikal ? 0 : 1;
}

void LoadOptions()
{
    ProgramOptions.StandortSichern = Flag(ReadSettingInt(SettingsKeys::StandortSichern, 0));
    ProgramOptions.StandortlisteSichern =
        Flag(ReadSettingInt(SettingsKeys::StandortlisteSichern, 0));

    int speedbar = ReadSettingInt(SettingsKeys::Speedbar, 0);
    if (speedbar < 0 || speedbar > 2)
        speedbar = 0;
    ProgramOptions.SpeedbarOben = speedbar == 0;
    ProgramOptions.SpeedbarRechts = speedbar == 1;
    ProgramOptions.SpeedbarLinks = speedbar == 2;

    int tile = ReadSettingInt(SettingsKeys::FensterTeilen, 0);
    if (tile < 0 || tile > 1)
        tile = 0;
    ProgramOptions.TeilenVertikal = tile == 0;
    ProgramOptions.TeilenHorizontal = tile == 1;

    ProgramOptions.Gradnetz = Flag(ReadSettingInt(SettingsKeys::Gradnetz, 0));
}

bool SaveOptions()
{
    return WriteSettings(SettingsKeys::Einstellungen,
        {{SettingsKeys::StandortSichern, IntSettingText(ProgramOptions.StandortSichern)},
         {SettingsKeys::StandortlisteSichern, IntSettingText(ProgramOptions.StandortlisteSichern)},
         {SettingsKeys::Speedbar, IntSettingText(SpeedbarValue(ProgramOptions))},
         {SettingsKeys::FensterTeilen, IntSettingText(TileValue(ProgramOptions))},
         {SettingsKeys::Gradnetz, IntSettingText(ProgramOptions.Gradnetz)}});
}

void LoadCurrentStandort()
{
    const QString &section = SettingsKeys::Standort;
    CurrentStandort.Laenge = ReadRealSetting(section, SettingsKeys::Laenge, -10.0);
    CurrentStandort.Breite = ReadRealSetting(section, SettingsKeys::Breite, 50.0);
    CurrentStandort.Zeitzone = ReadRealSetting(section, SettingsKeys::Zeitzone, 1.0);
    CurrentStandort.Ort = ReadProfileString(SettingsFile, section, SettingsKeys::Ort,
                                            QStringLiteral("Standartvorgabe"), StandortOrtBuffer);
    CurrentStandort.Sommerzeit =
        static_cast<short>(ReadProfileInt(SettingsFile, section, SettingsKeys::Sommerzeit, 0));
}

bool SaveCurrentStandort()
{
    return WriteSettings(SettingsKeys::Standort,
        {{SettingsKeys::Laenge, RealSettingText(CurrentStandort.Laenge, 2)},
         {SettingsKeys::Breite, RealSettingText(CurrentStandort.Breite, 2)},
         {SettingsKeys::Zeitzone, RealSettingText(CurrentStandort.Zeitzone, 1)},
         {SettingsKeys::Ort, CurrentStandort.Ort},
         {SettingsKeys::Sommerzeit, IntSettingText(CurrentStandort.Sommerzeit)}});
}

bool ParseSettingReal(const QString &text, double &value)
{
    const std::optional<double> number = StrictNumber(text.toStdString());
    if (!number)
        return false;
    value = *number;
    return true;
}

double ReadRealSetting(const QString &section, const QString &key, double defaultValue)
{
    const QString text =
        ReadProfileString(SettingsFile, section, key, QStringLiteral("XXX"), RealSettingBuffer);
    double value = 0.0;
    return ParseSettingReal(text, value) ? value : defaultValue;
}

bool WriteRealSetting(const QString &section, const QString &key, double value, int decimals)
{
    return WriteProfileString(SettingsFile, section, key, RealSettingText(value, decimals));
}

bool WriteIntSetting(const QString &section, const QString &key, int value)
{
    return WriteProfileString(SettingsFile, section, key, IntSettingText(value));
}
