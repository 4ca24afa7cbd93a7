// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "profile/OutsideFile.h"
#include "profile/ProfileFile.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// The platform's private-profile calls on one named file (the settings
// file). A file that is not a regular file, or larger than a profile file
// can be, reads as missing and is never written over. The object keeps the
// file it read as long as it stays the same (same size, same modification
// time, same file), so that a run of calls reads it a single time.
class IniFile
{
public:
    explicit IniFile(const QString &file);

    // Leading blanks skipped, an optional minus sign and the leading decimal
    // digits; 0 when the value has no digits; `defaultValue` when the key is missing.
    int ReadInt(const QString &section, const QString &key, int defaultValue);

    // The value (or `defaultValue` when the key is missing), cut to
    // `bufferSize` - 1 characters as a buffer of that size with its zero would hold.
    QString ReadString(const QString &section, const QString &key, const QString &defaultValue, int bufferSize);

    // Creates the file, the section and the key when missing; false when the
    // file cannot be read or written (the old content is then kept). The new
    // content replaces the file as a whole (temporary file and rename).
    bool WriteString(const QString &section, const QString &key, const QString &value);

    // Sets the keys of one section with a single rewrite of the file: all of
    // them are written or none (each rewrite waits until the disk holds it).
    bool WriteStrings(const QString &section, const QList<std::pair<QString, QString>> &entries);

    // How many times this object has read its file from the disk so far (a
    // file found unchanged since the last call is not read again).
    quint64 DiskReads() const { return Reads; }

private:
    struct Kept
    {
        FileStamp Stamp;
        ProfileFile Profile;
    };

    // The profile of the file as it is now; Missing gives an empty profile.
    OutsideFileStatus Current(ProfileFile &profile);
    bool Find(const QString &section, const QString &key, QString &value);

    QString File;
    std::optional<Kept> Cached;
    quint64 Reads = 0;
};
