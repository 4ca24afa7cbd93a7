// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "locations/StandortList.h"

#include "locations/StandortEintrag.h"

#include "profile/AtomicFile.h"
#include "profile/CodePage.h"
#include "profile/OutsideFile.h"

#include <algorithm>

namespace
{
// The sort key of a text: case folded, accented letters as their base
// letter, "ß" as "ss".
QString SortKey(const QString &text)
{
    QString key;
    key.reserve(text.size());
    for (const QChar c : text) {
        if (c == QChar(0x00DF)) {
            key += QStringLiteral("ss");
            continue;
        }
        const QString decomposed = c.decomposition();
        const QChar base = decomposed.isEmpty() || c.decompositionTag() != QChar::Canonical
            ? c : decomposed.at(0);
        key += base.toCaseFolded();
    }
    return key;
}

// How much of text to keep when it is cut to `length` code units: one less
// when the cut would part the two halves of a character beyond 16 bits.
qsizetype WholeCharacters(const QString &text, qsizetype length)
{
    return length < text.size() && length > 0 && text.at(length - 1).isHighSurrogate() ? length - 1 : length;
}
}

int StandortList::Compare(const QString &a, const QString &b)
{
    const int byKey = SortKey(a).compare(SortKey(b));
    if (byKey != 0)
        return byKey;
    const int ignoringCase = a.compare(b, Qt::CaseInsensitive);
    return ignoringCase != 0 ? ignoringCase : a.compare(b);
}

int StandortList::Insert(const QString &entry)
{
    if (Count() >= MaxEntries)
        return -1;
    const auto position = std::upper_bound(Items.begin(), Items.end(), entry,
        [](const QString &a, const QString &b) { return Compare(a, b) < 0; });
    const auto index = position - Items.begin();
    Items.insert(index, entry);
    return static_cast<int>(index);
}

void StandortList::Remove(int index)
{
    if (index >= 0 && index < Items.size())
        Items.removeAt(index);
}

int StandortList::FindPrefix(const QString &prefix) const
{
    const int count = Count();
    for (int step = 1; step <= count; ++step) {
        const int index = step % count;
        if (Items.at(index).startsWith(prefix, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

void StandortList::AddLine(QString line)
{
    if (line.endsWith(QLatin1Char('\r')))
        line.chop(1);
    line.truncate(WholeCharacters(line, MaxLineLength));
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(' ')))
        return;
    const int nameLength = line.contains(QLatin1Char('\t')) ? TabFieldLength(line) : static_cast<int>(line.size());
    if (nameLength > StandortEintrag::MaxOrtLength) {
        const qsizetype kept = WholeCharacters(line, StandortEintrag::MaxOrtLength);
        line.remove(kept, nameLength - kept);
    }
    line.truncate(WholeCharacters(line, StandortEintrag::MaxEintragLength));
    if (Insert(line) < 0)
        Cut = true;
}

bool StandortList::ReadFile(const QString &path)
{
    Items.clear();
    ReadFrom = path;
    Cut = false;
    const std::optional<QByteArray> bytes = ReadOutsideFile(path, MaxFileSize);
    if (!bytes)
        return false;
    Parse(*bytes);
    return true;
}

void StandortList::Parse(const QByteArray &bytes)
{
    Items.clear();
    Cut = false;
    const QString text = CodePage::Decode(bytes);
    for (const QString &line : text.split(QLatin1Char('\n')))
        AddLine(line);
}

bool StandortList::WriteFile(const QString &path) const
{
    return !Cut && WriteFileAtomically(path, ToBytes());
}

QByteArray StandortList::ToBytes() const
{
    QString text;
    for (const QString &entry : Items)
        text += entry + QStringLiteral("\r\n");
    // Code-page bytes can fail to give the names back: a name from a UTF-8
    // file can hold characters the code page lacks, and one read from a
    // code-page file can hold characters whose code-page bytes form UTF-8
    // ("KÃ¶ln" is the UTF-8 of "Köln"), which would be read back as UTF-8.
    // UTF-8 reads back as written, with a byte-order mark in front when the
    // text itself begins with that character (a file that had two).
    const QByteArray codePage = CodePage::Encode(text);
    if (CodePage::Decode(codePage) == text)
        return codePage;
    const QByteArray utf8 = CodePage::Encode(text, CodePage::Encoding::Utf8);
    return text.startsWith(QChar(0xFEFF)) ? QByteArrayLiteral("\xEF\xBB\xBF") + utf8 : utf8;
}
