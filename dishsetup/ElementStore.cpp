// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dishsetup/ElementStore.h"

#include "orbits/SatelliteListUpdate.h"
#include "profile/OutsideFile.h"

namespace {

// Finds a satellite's element set by name in a file of such sets. ListName brings both names to
// the same form before they are compared; its second trim removes blanks that the cut to
// NameLength can leave at the end.
QString ListName(const QString &name)
{
    return name.trimmed().left(int(SatelliteListUpdate::NameLength)).trimmed();
}

}

std::optional<ElementSet> ElementStore::Find(const QString &path, const QString &satelliteName)
{
    if (path.isEmpty() || satelliteName.trimmed().isEmpty())
        return std::nullopt;
    const std::optional<QByteArray> bytes = ReadOutsideFile(path, MaximumSize);
    if (!bytes)
        return std::nullopt;
    const QString wanted = ListName(satelliteName);
    std::optional<ElementSet> found;
    for (const ElementSet &set : ReadElementSets(bytes->toStdString()).Sets) {
        if (ListName(QString::fromStdString(set.Name)).compare(wanted, Qt::CaseInsensitive) != 0)
            continue;
        // Only a strictly later epoch replaces the set found, so of two with equal epochs the
        // first in the file stays.
        if (!found || set.EpochJulianDate > found->EpochJulianDate)
            found = set;
    }
    return found;
}
