// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/ZoneTable.h"

#include <QString>
#include <QtGlobal>

class IniFile;
struct Standort;

// The user's options: eight words, 1 = ticked or chosen. It is also the
// transfer record of the options dialog (controls 101 to 108 in this order).
struct ProgramOptionsRecord
{
    quint16 StandortSichern = 0;      // save the current location when the program ends (on when the file has no word)
    quint16 StandortlisteSichern = 0; // rewrite the location list after every change
    quint16 SpeedbarOben = 1;         // speedbar along the top edge
    quint16 SpeedbarRechts = 0;       // ... along the right edge
    quint16 SpeedbarLinks = 0;        // ... along the left edge
    quint16 TeilenVertikal = 1;       // tiling places windows side by side
    quint16 TeilenHorizontal = 0;     // tiling places windows one above the other
    quint16 Gradnetz = 0;             // world maps draw the graticule
};

// Sections and keys of the settings file.
namespace SettingsKeys
{
inline const QString Einstellungen = QStringLiteral("Einstellungen");
inline const QString StandortSichern = QStringLiteral("Standort sichern");
inline const QString StandortlisteSichern = QStringLiteral("Standortliste sichern");
inline const QString Speedbar = QStringLiteral("Speedbar");
inline const QString FensterTeilen = QStringLiteral("Fenster teilen");
inline const QString Gradnetz = QStringLiteral("Gradnetz für Weltkarte");
inline const QString Standort = QStringLiteral("Standort");
inline const QString Laenge = QStringLiteral("Länge");
inline const QString Breite = QStringLiteral("Breite");
inline const QString Zeitzone = QStringLiteral("Zeitzone");
inline const QString Ort = QStringLiteral("Ort");
inline const QString Sommerzeit = QStringLiteral("Sommerzeit");
inline const QString Zeitzonenregion = QStringLiteral("Zeitzonenregion");
inline const QString KeineRegion = QStringLiteral("keine"); // the value of Zeitzonenregion for none
inline const QString Sprache = QStringLiteral("Sprache"); // "de" or "en", read once at the start
}

// 0 top, 1 right, 2 left (2 when no word is set).
int SpeedbarValue(const ProgramOptionsRecord &options);
// 0 side by side, 1 one above the other (1 when no word is set).
int TileValue(const ProgramOptionsRecord &options);

// Section "Einstellungen" of the settings file `file` into / out of the
// options. Applying a saved speedbar position and graticule is the frame's part.
ProgramOptionsRecord LoadOptions(const QString &file);
bool SaveOptions(const QString &file, const ProgramOptionsRecord &options);

// Section "Standort" of the settings file `file` into / out of the current
// location. A saved place whose file names no region, or one the time-zone
// database does not know, gets the region found for it in `zoneTables`
// (none when no region has its standard zone, Zeitzone less the summer-time
// hour); "keine" and a file without a saved place give none.
Standort LoadCurrentStandort(const QString &file, const QStringList &zoneTables = DefaultZoneTables());
bool SaveCurrentStandort(const QString &file, const Standort &standort);

// The whole value text as a decimal number (sign, digits, point, exponent;
// no blanks, no comma), else `defaultValue`.
double ReadRealSetting(IniFile &settings, const QString &section, const QString &key, double defaultValue);
// Fixed point with `decimals` places, point as separator.
bool WriteRealSetting(IniFile &settings, const QString &section, const QString &key, double value, int decimals);
// The decimal text of the value taken as an unsigned 16-bit number.
bool WriteIntSetting(IniFile &settings, const QString &section, const QString &key, int value);

// The conversion ReadRealSetting uses.
bool ParseSettingReal(const QString &text, double &value);
