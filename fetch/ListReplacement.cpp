// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/ListReplacement.h"

#include "profile/AtomicFile.h"
#include "profile/OutsideFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

QString NotWritten(const QString &path)
{
    return QCoreApplication::translate("ListReplacement", "Die Datei\n%1\nkonnte nicht geschrieben werden; die bisherige "
                                                    "Satellitenliste bleibt unverändert.")
        .arg(QDir::toNativeSeparators(path));
}

}

namespace ListReplacement
{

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
            || !WriteFileAtomically(backup, old)) {
            message = NotWritten(backup);
            return false;
        }
    }
    if (!WriteFileAtomically(path, bytes)) {
        message = NotWritten(path);
        return false;
    }
    return true;
}

}
