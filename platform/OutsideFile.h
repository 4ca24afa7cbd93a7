#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reads a whole file that comes from outside the program (a data list, a
// picture, a help table). Only a regular file of at most `maxSize` bytes is
// read: a pipe, a device or a folder under the name is refused without
// waiting for it (a pipe without a writer would block the open, a device
// such as /dev/zero never ends), and so is a file that is or grows larger
// than `maxSize`. A link to a regular file is read like that file. Nothing
// when the file is refused or cannot be read completely.
std::optional<QByteArray> ReadOutsideFile(const QString &path, qint64 maxSize);
