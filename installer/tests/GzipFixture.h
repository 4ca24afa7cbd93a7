#pragma once

#include <QByteArray>

// gzip data of content, with name stored in the header unless it is empty.
QByteArray GzipOf(const QByteArray &content, const QByteArray &name);

// Writes bytes to path; false when that fails.
bool WriteBytes(const QString &path, const QByteArray &bytes);
