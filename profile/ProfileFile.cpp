// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/ProfileFile.h"

#include <QSet>

namespace
{
// Turns the bytes of an INI file into a list of parsed lines, answers lookups by walking that
// list, and joins the lines into bytes again. FromBytes splits the decoded text and hands each
// line to Parsed, which stores the raw text beside the name and value taken from it. Lookups go
// through SectionLine, SectionEnd and EntryLine and use the parsed parts, while ToBytes writes the
// raw text and line ends. Set therefore sends a changed line through Parsed again, so that both
// forms stay in step.
const QByteArray ByteOrderMark("\xef\xbb\xbf");

// Only b is trimmed, so the stored name, which Parsed has trimmed already, must come first.
bool SameName(const QString &a, const QString &b)
{
    return a.compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

QString Unquoted(const QString &value)
{
    // The size check keeps a lone quote from pairing with itself: a value of one '"' stays, while
    // '""' becomes empty.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
        && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// A value or name must stay on its line.
QString OneLine(const QString &text)
{
    QString line = text;
    line.replace(u'\r', u' ');
    line.replace(u'\n', u' ');
    return line;
}
} // namespace

ProfileFile::Line ProfileFile::Parsed(const QString &text, const QString &end)
{
    Line line;
    line.Text = text;
    line.End = end;
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u';'))
        return line;
    if (trimmed.startsWith(u'[')) {
        const qsizetype close = trimmed.indexOf(u']');
        line.Kind = LineKind::Section;
        // For "[ab]" close is 3 and mid(1, 2) gives "ab"; without a ']' the length -1 takes the
        // rest, so "[B" gives "B".
        line.Name = trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
        return line;
    }
    const qsizetype equals = trimmed.indexOf(u'=');
    // Covers a missing '=' (-1) and one in front (0), so an entry's name is never empty.
    if (equals <= 0)
        return line;
    line.Kind = LineKind::Entry;
    line.Name = trimmed.left(equals).trimmed();
    line.Value = Unquoted(trimmed.mid(equals + 1).trimmed());
    return line;
}

ProfileFile ProfileFile::FromBytes(const QByteArray &bytes)
{
    ProfileFile profile;
    if (bytes.isEmpty())
        return profile;
    profile.Encoding = CodePage::Detect(bytes);
    const QByteArrayView all(bytes);
    qsizetype start = 0;
    // A mark left in the text would hide a '[' at the start of the first line. When nothing but
    // marks is there, start ends at the size and the empty rest stops the loop.
    while (all.sliced(start).startsWith(ByteOrderMark))
        start += ByteOrderMark.size();
    profile.ByteOrderMarks = bytes.left(start);
    const QString text = CodePage::Decode(bytes.sliced(start), profile.Encoding);
    qsizetype from = 0;
    // Text that ends in a line end adds no empty line after it, so joining the lines gives back
    // the same text.
    while (from < text.size()) {
        const qsizetype newline = text.indexOf(u'\n', from);
        if (newline < 0) {
            profile.Lines.append(Parsed(text.sliced(from), QString()));
            break;
        }
        // The first test keeps the index from becoming -1 when the text starts with a line feed.
        const bool crlf = newline > from && text[newline - 1] == u'\r';
        const qsizetype textEnd = crlf ? newline - 1 : newline;
        profile.Lines.append(Parsed(text.sliced(from, textEnd - from),
                                    crlf ? QStringLiteral("\r\n") : QStringLiteral("\n")));
        from = newline + 1;
    }
    return profile;
}

OutsideFileStatus ProfileFile::Load(const QString &path, ProfileFile &profile, FileStamp *stamp)
{
    QByteArray bytes;
    const OutsideFileStatus status = ReadOutsideFile(path, MaxBytes, bytes, stamp);
    profile = status == OutsideFileStatus::Read ? FromBytes(bytes) : ProfileFile();
    return status;
}

qsizetype ProfileFile::SectionLine(const QString &section) const
{
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        if (Lines[i].Kind == LineKind::Section && SameName(Lines[i].Name, section))
            return i;
    }
    return -1;
}

qsizetype ProfileFile::SectionEnd(qsizetype sectionLine) const
{
    qsizetype i = sectionLine + 1;
    while (i < Lines.size() && Lines[i].Kind != LineKind::Section)
        ++i;
    return i;
}

qsizetype ProfileFile::EntryLine(qsizetype sectionLine, const QString &key) const
{
    const qsizetype end = SectionEnd(sectionLine);
    for (qsizetype i = sectionLine + 1; i < end; ++i) {
        if (Lines[i].Kind == LineKind::Entry && SameName(Lines[i].Name, key))
            return i;
    }
    return -1;
}

bool ProfileFile::Find(const QString &section, const QString &key, QString &value) const
{
    const qsizetype sectionLine = SectionLine(section);
    if (sectionLine < 0)
        return false;
    // The value is written only on success, so the caller's text survives a miss.
    const qsizetype entryLine = EntryLine(sectionLine, key);
    if (entryLine < 0)
        return false;
    value = Lines[entryLine].Value;
    return true;
}

QString ProfileFile::Value(const QString &section, const QString &key, const QString &fallback) const
{
    QString value;
    return Find(section, key, value) ? value : fallback;
}

bool ProfileFile::Contains(const QString &section, const QString &key) const
{
    QString value;
    return Find(section, key, value);
}

QList<ProfileFile::Entry> ProfileFile::Entries(const QString &section) const
{
    QList<Entry> entries;
    const qsizetype sectionLine = SectionLine(section);
    if (sectionLine < 0)
        return entries;
    const qsizetype end = SectionEnd(sectionLine);
    QSet<QString> seen;
    for (qsizetype i = sectionLine + 1; i < end; ++i) {
        if (Lines[i].Kind != LineKind::Entry)
            continue;
        // Folded names serve only to spot repeats; the list keeps the first spelling, so "a=1"
        // followed by "A=3" yields a with 1.
        const QString folded = Lines[i].Name.toCaseFolded();
        if (!seen.contains(folded)) {
            seen.insert(folded);
            entries.append({Lines[i].Name, Lines[i].Value});
        }
    }
    return entries;
}

// CR LF unless the file ends its lines with LF alone.
QString ProfileFile::NewLineEnd() const
{
    bool lf = false;
    for (const Line &line : Lines) {
        if (line.End == u"\r\n")
            return line.End;
        lf = lf || line.End == u"\n";
    }
    return lf ? QStringLiteral("\n") : QStringLiteral("\r\n");
}

void ProfileFile::Insert(qsizetype at, const QString &text)
{
    const QString end = NewLineEnd();
    // Without this the new line would run on from an unended last line: "a=1" and "b=2" would
    // become "a=1b=2".
    if (at == Lines.size() && !Lines.isEmpty() && Lines.last().End.isEmpty())
        Lines.last().End = end;
    Lines.insert(at, Parsed(text, end));
}

void ProfileFile::Set(const QString &section, const QString &key, const QString &value)
{
    const QString entry = OneLine(key).trimmed() + u'=' + OneLine(value);
    const qsizetype sectionLine = SectionLine(section);
    if (sectionLine < 0) {
        // A blank line sets the new section apart, unless the file is empty or already ends with a
        // blank line.
        if (!Lines.isEmpty() && !Lines.last().Text.trimmed().isEmpty())
            Insert(Lines.size(), QString());
        Insert(Lines.size(), u'[' + OneLine(section).trimmed() + u']');
        Insert(Lines.size(), entry);
        return;
    }
    const qsizetype entryLine = EntryLine(sectionLine, key);
    if (entryLine >= 0) {
        // The key keeps its spelling in the file and the line keeps its own end, but blanks around
        // '=' go: "x = 1" set to 5 becomes "x=5".
        Lines[entryLine] = Parsed(Lines[entryLine].Name + u'=' + OneLine(value), Lines[entryLine].End);
        return;
    }
    // After the last non-empty line of the section, so that a blank line
    // separating it from the next section stays where it is.
    qsizetype at = SectionEnd(sectionLine);
    // Stops right behind the header, so the entry cannot land before its own section.
    while (at > sectionLine + 1 && Lines[at - 1].Text.trimmed().isEmpty())
        --at;
    Insert(at, entry);
}

QByteArray ProfileFile::ToBytes() const
{
    QString text;
    for (const Line &line : Lines)
        text += line.Text + line.End;
    return ByteOrderMarks + CodePage::Encode(text, Encoding);
}
