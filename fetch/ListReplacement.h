// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// Writing a new satellite list in place of the old one: the list that was
// in use (`previous`, when there is one) is first copied to `backup`, then
// the new bytes replace `path`, each through the program's atomic writer
// (WriteFileAtomically), so that a failure at any step leaves the list as
// it was.
namespace ListReplacement
{
// At most this much of the previous list is copied.
constexpr qint64 MaximumPrevious = 5 * 1024 * 1024;

// False with a message in the interface's language naming the file on
// failure.
bool Replace(const QString &path, const QByteArray &bytes, const QString &previous, const QString &backup,
             QString &message);
}
