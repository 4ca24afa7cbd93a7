// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/DiskSpace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <sys/statvfs.h>

namespace
{
// Measures the free space for a target that may not exist yet. QueryFileSystem first climbs to a
// directory that exists, asks statvfs there, then climbs on by device number to find the mount
// point. CheckDiskSpace takes that answer through its query parameter and turns each refusal into
// one message.
QString NearestExisting(QString dir)
{
    dir = QDir::cleanPath(dir);
    while (!QFileInfo(dir).isDir() && dir != u"/")
        dir = QFileInfo(dir).path();
    return dir;
}

std::optional<dev_t> DeviceOf(const QString &dir)
{
    struct stat info {};
    if (stat(QFile::encodeName(dir).constData(), &info) != 0)
        return std::nullopt;
    return info.st_dev;
}

// Climbs from dir while the parent lies on the same device.
QString MountPointOf(const QString &dir, dev_t device)
{
    QString mount = dir;
    while (mount != u"/") {
        const QString parent = QFileInfo(mount).path();
        // A parent that cannot be asked also differs from device and ends the climb. With /home on
        // its own device, /home/user/app climbs to /home and stops there, as / has another number.
        if (DeviceOf(parent) != device)
            break;
        mount = parent;
    }
    return mount;
}
} // namespace

std::optional<FileSystemSpace> QueryFileSystem(const QString &dir)
{
    const QString existing = NearestExisting(dir);
    struct statvfs info {};
    if (statvfs(QFile::encodeName(existing).constData(), &info) != 0)
        return std::nullopt;
    const std::optional<dev_t> device = DeviceOf(existing);
    if (!device)
        return std::nullopt;
    FileSystemSpace space;
    // Both factors are widened before the product: 2000000 blocks of 4096 bytes make 8192000000,
    // more than 32 bits hold.
    space.Available = static_cast<quint64>(info.f_bavail) * static_cast<quint64>(info.f_frsize);
    space.MountPoint = MountPointOf(existing, *device);
    return space;
}

bool CheckDiskSpace(const InstallState &state, MessageSink &messages, const SpaceQuery &query)
{
    if (state.BytesNeeded == 0) {
        messages.Show(MsgNoSpaceGiven);
        return false;
    }
    // An empty target is answered here, so query gets a non-empty path.
    const std::optional<FileSystemSpace> space =
        state.TargetDir.isEmpty() ? std::nullopt : query(state.TargetDir);
    if (!space) {
        messages.Show(MsgSpaceUnavailable);
        return false;
    }
    if (space->Available >= state.BytesNeeded)
        return true;
    messages.Show(MsgNotEnoughSpace, {QString::number(state.BytesNeeded), space->MountPoint,
                                      QString::number(space->Available)});
    return false;
}
