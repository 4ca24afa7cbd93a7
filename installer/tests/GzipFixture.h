// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// gzip data of content, with name stored in the header unless it is empty.
QByteArray GzipOf(const QByteArray &content, const QByteArray &name);

// Writes bytes to path; false when that fails.
bool WriteBytes(const QString &path, const QByteArray &bytes);
