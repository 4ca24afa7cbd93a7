// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/ListFileWriter.h"

#include "profile/OutsideFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

QString NotWritten(const QString &path)
{
    return QCoreApplication::translate("ListFileWriter", "Die Datei\n%1\nkonnte nicht geschrieben werden; die bisherige "
                                                    "Satellitenliste bleibt unverändert.")
        .arg(QDir::toNativeSeparators(path));
}

}

namespace ListFileWriter
{

bool WriteAtomically(const QString &path, const QByteArray &bytes)
{
    // Unbuffered, so that a short write (a full disk) shows in the count.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool Replace(const QString &path, const QByteArray &bytes, const QString &previous, const QString &backup,
             QString &message)
{
    // A pipe or device under the name is no list to replace.
    if (QFileInfo::exists(path) && !QFileInfo(path).isFile()) {
        message = NotWritten(path);
        return false;
    }
    if (!previous.isEmpty() && QFileInfo::exists(previous)) {
        QByteArray old;
        if (ReadOutsideFile(previous, MaximumPrevious, old) != OutsideFileStatus::Read
            || !WriteAtomically(backup, old)) {
            message = NotWritten(backup);
            return false;
        }
    }
    if (!WriteAtomically(path, bytes)) {
        message = NotWritten(path);
        return false;
    }
    return true;
}

}
