// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installer/TargetFolder.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <sys/types.h>

// A file written into a target folder without ever writing through a link:
// the content goes to a fresh file beside the entry's name, gets its mode
// on the file itself and then takes the name by renaming. An entry of that
// name that is a symbolic link is thereby replaced by the file; whatever the
// link pointed to stays untouched. A file that is not committed is removed.
class TargetFile
{
public:
    explicit TargetFile(const TargetFolder &folder) : Folder(folder) {}
    ~TargetFile();
    TargetFile(const TargetFile &) = delete;
    TargetFile &operator=(const TargetFile &) = delete;

    // Starts the new content of name; false when no file can be made.
    bool Create(const QString &name);
    QIODevice &Device() { return Content; }

    // The new file with mode and name; false when that fails (the new
    // file is then gone and the old entry of the name is as it was).
    bool Commit(mode_t mode);

private:
    void Remove();

    const TargetFolder &Folder;
    QByteArray Name;
    QByteArray TemporaryName;
    QFile Content;
};
