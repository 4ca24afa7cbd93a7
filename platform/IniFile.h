// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include <utility>

// The platform's private-profile calls on a named file (the settings file).
// A file that is not a regular file, or larger than a profile file can be,
// reads as missing and is never written over. The file is read once and
// kept as long as it stays the same (same size, same modification time, same
// file), so that a run of calls reads it a single time.

// Leading blanks skipped, an optional minus sign and the leading decimal
// digits; 0 when the value has no digits; `defaultValue` when the key is missing.
int ReadProfileInt(const QString &file, const QString &section, const QString &key,
                   int defaultValue);

// The value (or `defaultValue` when the key is missing), cut to
// `bufferSize` - 1 characters as a buffer of that size with its zero would hold.
QString ReadProfileString(const QString &file, const QString &section, const QString &key,
                          const QString &defaultValue, int bufferSize);

// Creates the file, the section and the key when missing; false when the
// file cannot be read or written (the old content is then kept). The new
// content replaces the file as a whole (temporary file and rename).
bool WriteProfileString(const QString &file, const QString &section, const QString &key,
                        const QString &value);

// Sets the keys of one section with a single rewrite of the file: all of
// them are written or none (each rewrite waits until the disk holds it).
bool WriteProfileStrings(const QString &file, const QString &section,
                         const QList<std::pair<QString, QString>> &entries);

// How many times the profile calls have read a file from the disk so far
// (a file found unchanged since the last call is not read again).
quint64 ProfileFileReads();
