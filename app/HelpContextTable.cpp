// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpContextTable.h"

#include "profile/OutsideFile.h"

#include <QRegularExpression>

// Reads the table from a file and looks up targets by number; Load hands the decoded text to
// Parse, and an unreadable file gives an empty table, so that lookups yield an empty string.
HelpContextTable HelpContextTable::Load(const QString &path)
{
    const std::optional<QByteArray> bytes = ReadOutsideFile(path, MaxFileSize);
    return bytes ? Parse(QString::fromUtf8(*bytes)) : HelpContextTable();
}

HelpContextTable HelpContextTable::Parse(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    HelpContextTable table;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &rawLine : lines) {
        // Also removes the carriage return of a Windows line end.
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(blanks, Qt::SkipEmptyParts);
        bool ok = false;
        const int context = parts.value(0).toInt(&ok);
        // After "12 a.html", a later "12 b.html" is skipped. Words after the second are ignored.
        if (!ok || parts.size() < 2 || table.Targets.contains(context))
            continue;
        table.Targets.insert(context, parts[1]);
    }
    return table;
}

QString HelpContextTable::Target(int context) const
{
    return Targets.value(context);
}
