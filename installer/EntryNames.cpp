// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/EntryNames.h"

#include <QStringList>

#include <algorithm>

// Both functions judge the text of a path alone and do not ask the file system; "a//b" and "a/"
// fail here through their empty component.
bool IsPlainRelativeName(const QString &name)
{
    if (name.isEmpty() || name.startsWith(u'/') || name.contains(u'\\') || name.contains(QChar(0)))
        return false;
    for (const QString &component : name.split(u'/')) {
        if (component.isEmpty() || component == u"." || component == u"..")
            return false;
    }
    return true;
}

QString LastComponent(const QString &path)
{
    // An absent separator counts as -1, so a bare name comes back whole.
    const qsizetype cut = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(cut + 1);
}
