/*
 * Turns INI text into a list of sections with their entries, in file order, and answers lookups by
 * searching that list from the front. Load reads a file and hands its bytes to Parse, and both
 * start by discarding the earlier content. Parsing keeps duplicate sections and keys; the rule
 * that the first one wins comes from the two Find methods, through which the public lookups go.
 */
#include "ProfileFile.h"

#include "CodePage.h"

#include <QFile>

#include <algorithm>

namespace
{
bool SameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The profile functions hand out a value without the double quotes that
// enclose it as a whole.
QString Unquoted(const QString &value)
{
    // The length test keeps a lone quote as it is, since that one character both starts and ends
    // the value. Just one pair is removed, so "" becomes empty.
    if (value.size() >= 2 && value.startsWith(u'"') && value.endsWith(u'"'))
        return value.mid(1, value.size() - 2);
    return value;
}
} // namespace

bool ProfileFile::Load(const QString &path)
{
    // Cleared before opening, so a failed load does not leave the previous file's entries behind.
    sections_.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    Parse(file.readAll());
    return true;
}

void ProfileFile::Parse(const QByteArray &bytes)
{
    sections_.clear();
    const QString text = CodePage::Decode(bytes);
    Section *current = nullptr;
    for (QString line : text.split(u'\n')) {
        // Trimming also removes the carriage return that Windows line ends leave after the split.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(u';'))
            continue;
        if (line.startsWith(u'[')) {
            // A header without "]" is skipped and the current section stays, so the entries after
            // it are added to the section before.
            const qsizetype close = line.indexOf(u']');
            if (close < 0)
                continue;
            sections_.append({line.mid(1, close - 1).trimmed(), {}});
            // Appending may move the list's elements, so the pointer is taken anew after each
            // append and not used across one.
            current = &sections_.last();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Drops entries before the first header, lines without "=" and lines with nothing before
        // it.
        if (current == nullptr || equals <= 0)
            continue;
        // Splits at the first "=", so "a = b=c" gives key "a" and value "b=c". A ";" after the
        // value remains part of it.
        current->entries.append({line.left(equals).trimmed(), Unquoted(line.mid(equals + 1).trimmed())});
    }
}

const ProfileFile::Section *ProfileFile::Find(const QString &section) const
{
    for (const Section &s : sections_) {
        if (SameName(s.name, section))
            return &s;
    }
    return nullptr;
}

const ProfileFile::Entry *ProfileFile::Find(const QString &section, const QString &key) const
{
    const Section *s = Find(section);
    if (s == nullptr)
        return nullptr;
    for (const Entry &e : s->entries) {
        if (SameName(e.key, key))
            return &e;
    }
    return nullptr;
}

QString ProfileFile::Value(const QString &section, const QString &key, const QString &fallback) const
{
    const Entry *e = Find(section, key);
    // An entry that exists with an empty value returns that empty value, not the fallback.
    return e != nullptr ? e->value : fallback;
}

bool ProfileFile::Contains(const QString &section, const QString &key) const
{
    return Find(section, key) != nullptr;
}

QList<ProfileFile::Entry> ProfileFile::Entries(const QString &section) const
{
    QList<Entry> result;
    const Section *s = Find(section);
    if (s == nullptr)
        return result;
    for (const Entry &e : s->entries) {
        // Compares with the keys already taken, ignoring case, so a later "NAME" after "Name" is
        // left out. The cost grows with the square of the section's size.
        const bool seen = std::any_of(result.cbegin(), result.cend(),
                                      [&](const Entry &r) { return SameName(r.key, e.key); });
        if (!seen)
            result.append(e);
    }
    return result;
}
