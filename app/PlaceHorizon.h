// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ProgramPaths.h"
#include "horizon/HorizonProfile.h"
#include "horizon/HorizonText.h"

#include <QString>

#include <optional>

struct ProgramState;

// The horizon profile of the current place, as the program keeps it for
// the run: the place it belongs to and its points (flat for a place
// without a profile file).
struct PlaceHorizon
{
    QString Ort;
    bool Loaded = false;
    HorizonProfile Profile;
};

// What reading a profile file gave: the profile, or nothing and the
// reason in the interface's language.
struct HorizonFileRead
{
    std::optional<HorizonProfile> Profile;
    QString Message;
};

// The largest profile file read: far more than MaximumPoints lines.
constexpr qint64 MaximumHorizonFileBytes = 1024 * 1024;

// The file name of a place's profile: its name with every character but
// letters, digits, blanks, "-" and "_" made "_" (so no path separator and
// no ".."), at most 64 characters, and ".txt".
QString HorizonFileName(const QString &ort);
// The folder of the profiles, "horizonte" in the user's data folder (for
// a program that is not installed, beside it).
QString HorizonFolder(const DataPlaces &places);
QString HorizonFileOf(const DataPlaces &places, const QString &ort);

// Reads a profile file bounded and hardened: a missing file is the flat
// profile; a pipe, a link to one, a device, a file larger than
// MaximumHorizonFileBytes or a text the profile reader refuses give no
// profile and a message naming the file (and the line).
HorizonFileRead ReadHorizonFile(const QString &path);
// Writes the profile's text through the atomic writer (the folder made when
// missing); false and the system's reason when that failed, the old file
// then untouched.
bool WriteHorizonFile(const QString &path, const HorizonProfile &profile, QString *reason);

// The message for a refused profile text, with its line number.
QString HorizonTextMessage(HorizonTextError error, int line);

// The profile of the state's current place, read from its file when the
// place changed since the last call (flat when it cannot be read).
const HorizonProfile &CurrentHorizon(ProgramState &state);
// Makes `profile` the current place's profile (after the dialog saved it).
void SetCurrentHorizon(ProgramState &state, const HorizonProfile &profile);
