// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What the installer keeps for the whole run. Every directory ends with '/'.
struct InstallState
{
    QString SourceDir;   // the installer's own directory: source of all files
    QString WindowsDir;  // target "W": the user's data directory
    QString SystemDir;   // target "S": the user's library directory
    QString HomeDir;     // for a target typed as "~/..."
    QString TargetDir;   // set by ValidateTargetPath
    QStringList Subdirectories; // set by CreateDirectories, entry n - 1 for subdirectory n
    QString GroupName;
    bool CreateGroup = true;
    quint64 BytesNeeded = 0;
    quint64 BytesCopied = 0;

    // The places of this user: "W" is $XDG_DATA_HOME (default ~/.local/share),
    // "S" is ~/.local/lib.
    static InstallState ForUser(const QString &sourceDir);
};

// dir with exactly one '/' at its end.
QString WithSlash(const QString &dir);
