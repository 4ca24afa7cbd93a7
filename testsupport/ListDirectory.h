// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

// A fresh, empty current directory for one test, where the program looks for
// its list file; the previous current directory comes back at the end.
class ListDirectory
{
public:
    ListDirectory()
        : previous(QDir::currentPath()), entered(directory.isValid() && QDir::setCurrent(directory.path()))
    {
    }
    ~ListDirectory() { QDir::setCurrent(previous); }
    ListDirectory(const ListDirectory &) = delete;
    ListDirectory &operator=(const ListDirectory &) = delete;

    bool Entered() const { return entered; }

private:
    QTemporaryDir directory;
    QString previous;
    bool entered = false;
};

// The whole file, or nothing when it cannot be read.
inline QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// False when the file could not be written completely.
inline bool WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
