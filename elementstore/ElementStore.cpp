// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "elementstore/ElementStore.h"

#include "orbits/SatelliteListUpdate.h"
#include "profile/AtomicFile.h"
#include "profile/OutsideFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace ElementStore
{

// Stores orbital element sets as a text file in the satellite list's folder and looks up single
// satellites in it. Keep writes the text that Read parses back, and Find goes through Read on each
// lookup. No state is held between calls, so a replaced file counts from the next lookup on.
std::string BesideList(const std::string &listPath)
{
    return QFileInfo(QString::fromStdString(listPath)).dir().filePath(QString::fromLatin1(FileName)).toStdString();
}

bool Keep(const ElementSetList &elements, const std::string &path, std::string &message)
{
    const QString file = QString::fromStdString(path);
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
    // The view borrows the memory of `bytes`, which lives until the parsed result is built.
    return ReadElementSets(std::string_view(bytes->constData(), std::size_t(bytes->size())));
}

namespace {

QString ListName(const std::string &name)
{
    // The second trim removes a blank that the cut can leave at the end: with a length of 5, "NOAA
    // 19" would become "NOAA " and then "NOAA".
    return QString::fromStdString(name).trimmed().left(int(SatelliteListUpdate::NameLength)).trimmed();
}

}

std::optional<ElementSet> Find(const std::string &path, const std::string &satelliteName)
{
    const QString wanted = ListName(satelliteName);
    // A blank name would otherwise match sets whose own name is blank.
    if (path.empty() || wanted.isEmpty())
        return std::nullopt;
    const std::optional<ElementSetList> list = Read(path);
    if (!list)
        return std::nullopt;
    std::optional<ElementSet> found;
    for (const ElementSet &set : list->Sets) {
        if (ListName(set.Name).compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        // With equal epochs the set read first stays.
        if (!found || set.EpochJulianDate > found->EpochJulianDate)
            found = set;
    }
    return found;
}

}
