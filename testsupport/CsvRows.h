// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The rows of a CSV file as Python's csv module reads them: a reader that
// knows nothing of the program's writer.

#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QProcess>
#include <QStringList>

// `options` are those of csv.reader: the German files' semicolons with
// strict quoting, or none at all (the English files' commas, RFC 4180, as
// the module reads them by default).
inline QList<QStringList> CsvRowsByPythonWith(const QString &path, const QString &options)
{
    QProcess python;
    python.start(QStringLiteral(ORTOLAN_PYTHON),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv, json, sys\n"
                                 "with open(sys.argv[1], encoding='utf-8', newline='') as f:\n"
                                 "    json.dump(list(csv.reader(f%1)), sys.stdout)\n")
                      .arg(options),
                  path});
    if (!python.waitForFinished(30000) || python.exitStatus() != QProcess::NormalExit || python.exitCode() != 0)
        return {};
    QList<QStringList> rows;
    for (const QJsonValue &row : QJsonDocument::fromJson(python.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue &cell : row.toArray())
            cells << cell.toString();
        rows << cells;
    }
    return rows;
}

// UTF-8, semicolons, strict quoting; empty when Python could not read the
// file. The tests that use it are given ORTOLAN_PYTHON, the interpreter.
inline QList<QStringList> CsvRowsByPython(const QString &path)
{
    return CsvRowsByPythonWith(path, QStringLiteral(", delimiter=';', strict=True"));
}

// The rows as the csv module reads them with its defaults.
inline QList<QStringList> CsvRowsByPythonDefaults(const QString &path)
{
    return CsvRowsByPythonWith(path, QString());
}
