// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteFile.h"

#include "app/ProgramPaths.h"
#include "profile/CodePage.h"

#include <QFile>
#include <QFileInfo>

namespace {

std::vector<SatelliteListLine> SplitLines(const QByteArray &bytes)
{
    return ReadSatelliteList(CodePage::Decode(bytes).toStdString());
}

// What was read up to the last complete line before reading stopped.
std::vector<SatelliteListLine> CompleteLines(const QByteArray &bytes)
{
    const qsizetype end = bytes.lastIndexOf('\n');
    return end < 0 ? std::vector<SatelliteListLine>() : SplitLines(bytes.left(end + 1));
}

}

namespace SatelliteFile
{

QString FileName(const DataPlaces &places)
{
    const QString name = QStringLiteral("SATELLIT.DAT");
    const QString found = FindDataFile(places, name);
    return found.isEmpty() ? name : found;
}

Contents Read(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    // Only plain files: a device or pipe under the name has no length to
    // check and might never end (opening a pipe would even wait for a writer).
    if (!info.isFile() || info.size() > MaxFileSize)
        return {Status::Unreadable, {}};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ReadOpened(file, file.size());
}

Contents ReadOpened(QIODevice &device, qint64 size)
{
    QByteArray bytes;
    while (bytes.size() < size) {
        const QByteArray part = device.read(size - bytes.size());
        if (part.isEmpty())
            return {Status::Unreadable, CompleteLines(bytes)};
        bytes += part;
    }
    return {Status::Read, SplitLines(bytes)};
}

}
