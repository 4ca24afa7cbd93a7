// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// The program's own data files (settings, location and satellite lists) are
// text in the Windows ANSI code page 1252. Files written by hand in UTF-8 are
// accepted as well: a byte sequence that is valid UTF-8 and holds at least
// one non-ASCII character is read as UTF-8.
namespace CodePage
{
enum class Encoding { Windows1252, Utf8 };

// Which encoding `bytes` is read in (pure ASCII counts as Windows-1252).
Encoding Detect(const QByteArray &bytes);

QString Decode(const QByteArray &bytes, Encoding encoding);
QString Decode(const QByteArray &bytes); // with Detect()

// Characters without a Windows-1252 code are written as '?'.
QByteArray Encode(const QString &text, Encoding encoding = Encoding::Windows1252);

QString FromWindows1252(const QByteArray &bytes);
QByteArray ToWindows1252(const QString &text);
}
