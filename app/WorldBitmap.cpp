// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WorldBitmap.h"

#include "app/BitmapFile.h"
#include "app/ProgramPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

// Builds the ordered list of places for the world picture and loads the first one that works.
// Paths are made absolute and cleaned before comparing, so a program started in its own folder
// lists that file once.
QStringList WorldBitmapFiles(const ProgramPaths &paths)
{
    const QString name = QStringLiteral("WORLD.BMP");
    QStringList files;
    for (const QString &folder :
         QStringList{paths.StartDirectory, QCoreApplication::applicationDirPath()} + paths.DataFiles.Folders) {
        const QString file = QDir::cleanPath(QFileInfo(QDir(folder), name).absoluteFilePath());
        if (!files.contains(file))
            files << file;
    }
    return files;
}

WorldBitmapLoad LoadWorldBitmap(const QStringList &files)
{
    WorldBitmapLoad load;
    for (const QString &file : files) {
        if (!QFileInfo::exists(file))
            continue;
        load.Picture = LoadBitmapFile(file);
        if (!load.Picture.isNull()) {
            load.Failed.clear();
            return load;
        }
        load.Failed << file;
    }
    // If a.bmp is missing and b.bmp is damaged, Failed holds just b.bmp; if neither exists, it
    // holds both.
    if (load.Failed.isEmpty())
        load.Failed = files;
    return load;
}
