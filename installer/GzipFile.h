// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIODevice>
#include <QString>

#include <limits>
#include <optional>

// Compressed files of a distribution are gzip files that carry the name of
// the original file in their header.

// The name the file at path expands to: the stored name reduced to its last
// component (a stored path never reaches outside the target directory), or,
// without a usable stored name, the file's own name without ".gz". Nothing
// when the file cannot be read or is not a gzip file.
std::optional<QString> ExpandedName(const QString &path);

enum class ExpandStatus { Done, Damaged, WriteFailed, TooLarge };

struct ExpandResult
{
    ExpandStatus Status;
    quint64 BytesWritten;
};

// Expands the whole gzip stream of source (one or more members) into
// target; stops with TooLarge before more than limit bytes would be written.
ExpandResult ExpandGzip(QIODevice &source, QIODevice &target,
                        quint64 limit = std::numeric_limits<quint64>::max());
