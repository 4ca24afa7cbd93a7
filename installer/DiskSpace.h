// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installer/InstallMessages.h"
#include "installer/InstallState.h"

#include <QString>

#include <functional>
#include <optional>

// The file system that will hold a directory: the bytes an ordinary user may
// still write there and the directory it is mounted on.
struct FileSystemSpace
{
    quint64 Available = 0;
    QString MountPoint;
};

using SpaceQuery = std::function<std::optional<FileSystemSpace>(const QString &dir)>;

// statvfs of the nearest existing ancestor of dir (dir itself when it exists),
// computed in 64 bits; nothing when the file system cannot be asked.
std::optional<FileSystemSpace> QueryFileSystem(const QString &dir);

// state.BytesNeeded against the free space under state.TargetDir: message 140
// when nothing is needed (the script gave 0), 150 when the file system cannot
// be asked (also when there is no valid target), 290 when too little is free.
bool CheckDiskSpace(const InstallState &state, MessageSink &messages, const SpaceQuery &query = QueryFileSystem);
