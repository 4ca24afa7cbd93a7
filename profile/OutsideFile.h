// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reading a file that comes from outside the program (a settings file, an
// installer script): only a regular file of at most a given size is read,
// so that a pipe, a device or a link to one neither blocks the reader nor
// fills the memory.
enum class OutsideFileStatus {
    Read,    // the whole file is in the bytes
    Missing, // nothing of that name
    Refused, // not a regular file, or larger than allowed
    Failed,  // there, but it could not be opened or read
};

// What identifies one state of a file: a file replaced, grown or written to
// since has another stamp.
struct FileStamp
{
    quint64 Device = 0;
    quint64 Inode = 0;
    qint64 Size = 0;
    qint64 ModifiedNs = 0;
    qint64 ChangedNs = 0;

    bool operator==(const FileStamp &) const = default;
};

// The stamp of the file at path as it is now (following links); nothing
// when there is no such file. Never opens the file.
std::optional<FileStamp> StampOf(const QString &path, bool &regular);

// Reads the regular file at path of at most maxBytes into bytes; stamp,
// when given, receives the state that was read.
OutsideFileStatus ReadOutsideFile(const QString &path, qint64 maxBytes, QByteArray &bytes,
                                  FileStamp *stamp = nullptr);

// The same for a reader that only needs the bytes: nothing when the file is
// missing, refused or could not be read completely.
std::optional<QByteArray> ReadOutsideFile(const QString &path, qint64 maxBytes);
