// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The writer of every file the program writes (settings, location list,
// saved results) through StagedFile: replaces the file at `path` with
// `bytes`, or leaves it untouched; the bytes go to a temporary file beside
// it that is renamed over the old file only when every byte was written and
// the disk holds it. A link is followed: the file it names is replaced (the
// satellite list and its backup refuse links, fetch/ListReplacement.h).
// False when anything failed; `reason` (when given) then holds the system's
// reason in the interface's language (profile/SystemReason.h).
bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *reason = nullptr);
