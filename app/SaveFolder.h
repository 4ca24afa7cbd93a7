// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The folder the save dialog starts in. After a save remembered here it is
// the folder of that file. Before, it is the current directory when that
// can be written and is not the root (a program started from a desktop
// launcher runs in "/"), else the user's documents folder
// (XDG_DOCUMENTS_DIR), else the home folder. The program keeps one for the
// whole run.
class SaveFolder
{
public:
    QString Start() const;
    void Remember(const QString &savedFile);

    // The choice itself, for the given folders.
    static QString Choose(const QString &lastUsed, const QString &current, const QString &documents,
                          const QString &home);

private:
    QString LastUsed;
};
