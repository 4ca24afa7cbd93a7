// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SaveFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <unistd.h>

namespace {

// Picks the folder a save dialog opens in. Start gathers the candidates and Choose takes the first
// that passes its test, while Remember stores the folder of a saved file, which then heads the
// list.
bool IsWritableFolder(const QString &folder)
{
    // Creating a file in a folder takes both write and search permission on it.
    return !folder.isEmpty() && QFileInfo(folder).isDir()
           && ::access(QFile::encodeName(folder).constData(), W_OK | X_OK) == 0;
}

}

QString SaveFolder::Choose(const QString &lastUsed, const QString &current, const QString &documents,
                           const QString &home)
{
    if (QFileInfo(lastUsed).isDir())
        return lastUsed;
    if (QDir::cleanPath(current) != QDir::rootPath() && IsWritableFolder(current))
        return current;
    if (QFileInfo(documents).isDir())
        return documents;
    return home;
}

QString SaveFolder::Start() const
{
    return Choose(LastUsed, QDir::currentPath(),
                  QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QDir::homePath());
}

void SaveFolder::Remember(const QString &savedFile)
{
    // Stored as an absolute path, so a later change of the current directory does not shift it.
    LastUsed = QFileInfo(savedFile).absolutePath();
}
