// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Writing a new satellite list in place of the old one so that nothing is
// lost: the new list and a copy of the list in use (`previous`, when there
// is one) are first written and synced beside their places (StagedFile);
// only then does the copy replace `backup` (the old backup goes in that one
// step) and the new list replace `path`. A failure before the last step
// leaves the list and its backup as they were; a kill between the steps
// leaves each of them whole, and the list in use always stands in one of
// them. Neither file is written through a link, nor over a file made read-
// only.
namespace ListReplacement
{
// At most this much of the previous list is copied.
constexpr qint64 MaximumPrevious = 5 * 1024 * 1024;

// The steps, in their order, as an observer sees them after each.
enum class Step { ListWritten, BackupWritten, BackupInPlace, ListInPlace };
using StepObserver = std::function<void(Step)>;

// False with a message in the interface's language that names the file and
// says what happened on failure.
bool Replace(const QString &path, const QByteArray &bytes, const QString &previous, const QString &backup,
             QString &message, const StepObserver &afterStep = {});
}
