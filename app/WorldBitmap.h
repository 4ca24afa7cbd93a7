// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QStringList>

struct ProgramPaths;

// Where WORLD.BMP, the world picture every map window draws, is looked for,
// in this order: the directory the program was started in, the program's
// own folder, then the data folders of an install.
QStringList WorldBitmapFiles(const ProgramPaths &paths);

struct WorldBitmapLoad
{
    QImage Picture;     // null when none of the files could be loaded
    QStringList Failed; // the files that exist but are no picture; else every file looked for
};

// The first of `files` that loads as a picture.
WorldBitmapLoad LoadWorldBitmap(const QStringList &files);
