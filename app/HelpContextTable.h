// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMap>
#include <QString>

// Context number -> page of the help book ("page.html" or "page.html#anchor").
// The file holds one context per line: the number, blanks, the target; lines
// starting with '#' and empty lines are skipped, as are lines that do not
// parse. The first line of a number counts. A file that is not a regular
// file or is larger than MaxFileSize gives an empty table.
class HelpContextTable
{
public:
    // Far more than a help book's contexts take.
    static constexpr qint64 MaxFileSize = 1024 * 1024;

    static HelpContextTable Load(const QString &path);
    static HelpContextTable Parse(const QString &text);

    // Empty when the number is not in the table.
    QString Target(int context) const;

private:
    QMap<int, QString> Targets;
};
