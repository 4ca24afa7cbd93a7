// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/ElementStore.h"

#include "profile/AtomicFile.h"
#include "profile/OutsideFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ElementStore
{

// Keeps element sets as text in one file beside the satellite list and parses them back.
// BesideList only computes the path, "data/list.txt" giving "data/Bahnelemente.tle"; Keep and Read
// take that path and share no other state.
std::string BesideList(const std::string &listPath)
{
    return QFileInfo(QString::fromStdString(listPath)).dir().filePath(QString::fromLatin1(FileName)).toStdString();
}

bool Keep(const ElementSetList &elements, const std::string &path, std::string &message)
{
    const QString file = QString::fromStdString(path);
    // On success message stays as the caller passed it, so only the return value tells the
    // outcome.
    if (WriteFileAtomically(file, QByteArray::fromStdString(ElementSetText(elements.Sets))))
        return true;
    message = QCoreApplication::translate("ElementStore", "Die Bahnelemente konnten nicht in\n%1\ngespeichert werden; "
                                                          "die Überflüge rechnen mit den bisherigen.")
                  .arg(QDir::toNativeSeparators(file))
                  .toStdString();
    return false;
}

std::optional<ElementSetList> Read(const std::string &path)
{
    const std::optional<QByteArray> bytes = ReadOutsideFile(QString::fromStdString(path), MaximumSize);
    if (!bytes)
        return std::nullopt;
    // The view borrows the buffer of bytes, which lives until the return. Present but empty bytes
    // are parsed too, and do not count as a missing store.
    return ReadElementSets(std::string_view(bytes->constData(), std::size_t(bytes->size())));
}

}
