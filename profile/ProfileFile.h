// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "profile/CodePage.h"
#include "profile/OutsideFile.h"

#include <QList>
#include <QString>

// A private-profile (INI) file held in memory, read and changed the way the
// platform's profile functions do it:
// - a line whose first non-blank character is '[' starts a section, named by
//   the text up to the next ']' (or to the end of the line when there is none);
// - a line "key=value" inside a section is an entry; key and value lose the
//   blanks around them, and a value enclosed in a pair of double or of single
//   quotes is read without them;
// - a line whose first non-blank character is ';' is a comment, never an entry;
// - section and key names compare without regard to case; the first section
//   of a name and its first entry of a key win, later ones are never read;
// - lines before the first section, lines without '=' and entries without a
//   key belong to no entry.
// Writing keeps every line that is not changed byte for byte: its encoding,
// its own line end, and any byte-order marks in front of the text.
class ProfileFile
{
public:
    struct Entry
    {
        QString Key;
        QString Value;
    };

    // A profile file holds a few dozen lines; a larger file is no profile.
    static constexpr qint64 MaxBytes = 1024 * 1024;

    static ProfileFile FromBytes(const QByteArray &bytes);

    // Anything but Read leaves the profile empty (Windows-1252, CR LF).
    static OutsideFileStatus Load(const QString &path, ProfileFile &profile,
                                  FileStamp *stamp = nullptr);

    // False when the section or the entry is missing.
    bool Find(const QString &section, const QString &key, QString &value) const;
    // The value, or fallback when the section or the entry is missing.
    QString Value(const QString &section, const QString &key, const QString &fallback = {}) const;
    bool Contains(const QString &section, const QString &key) const;
    // Every distinct key of the section in file order, each with its first value.
    QList<Entry> Entries(const QString &section) const;

    // Replaces the first matching entry, or adds the entry after the last
    // non-empty line of the first matching section, or adds the section at
    // the end of the file. Line breaks in the texts become blanks.
    void Set(const QString &section, const QString &key, const QString &value);

    QByteArray ToBytes() const;

private:
    enum class LineKind { Other, Section, Entry };

    struct Line
    {
        QString Text;
        QString End; // "\r\n", "\n", or nothing on a last line without one
        LineKind Kind = LineKind::Other;
        QString Name;  // of the section or the entry's key
        QString Value; // of an entry, without its quotes
    };

    static Line Parsed(const QString &text, const QString &end);
    qsizetype SectionLine(const QString &section) const;
    qsizetype SectionEnd(qsizetype sectionLine) const;
    qsizetype EntryLine(qsizetype sectionLine, const QString &key) const;
    void Insert(qsizetype at, const QString &text);
    QString NewLineEnd() const;

    QList<Line> Lines;
    QByteArray ByteOrderMarks;
    CodePage::Encoding Encoding = CodePage::Encoding::Windows1252;
};
