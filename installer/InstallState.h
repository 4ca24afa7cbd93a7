#pragma once

#include <QString>
#include <QStringList>

// What the installer keeps for the whole run. Every directory ends with '/'.
struct InstallState
{
    QString sourceDir;   // the installer's own directory: source of all files
    QString windowsDir;  // target "W": the user's data directory
    QString systemDir;   // target "S": the user's library directory
    QString homeDir;     // for a target typed as "~/..."
    QString targetDir;   // set by ValidateTargetPath
    QStringList subdirectories; // set by CreateDirectories, entry n - 1 for subdirectory n
    QString groupName;
    bool createGroup = true;
    quint64 bytesNeeded = 0;
    quint64 bytesCopied = 0;

    // The places of this user: "W" is $XDG_DATA_HOME (default ~/.local/share),
    // "S" is ~/.local/lib.
    static InstallState ForUser(const QString &sourceDir);
};

// dir with exactly one '/' at its end.
QString WithSlash(const QString &dir);
