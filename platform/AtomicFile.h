// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Replaces the file at `path` with `bytes`, or leaves it untouched: the bytes
// go to a temporary file beside it that is renamed over the old file only
// when every byte was written. False when anything failed.
bool WriteFileAtomically(const QString &path, const QByteArray &bytes);
