#include "locations/StandortList.h"

#include "locations/StandortEintrag.h"

#include "platform/AtomicFile.h"
#include "profile/CodePage.h"

#include <QFile>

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
    line.truncate(MaxLineLength);
    if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char(' ')))
        return;
    const int nameLength = line.contains(QLatin1Char('\t')) ? TabFieldLength(line) : static_cast<int>(line.size());
    if (nameLength > StandortEintrag::MaxOrtLength)
        line.remove(StandortEintrag::MaxOrtLength, nameLength - StandortEintrag::MaxOrtLength);
    line.truncate(StandortEintrag::MaxEintragLength);
    Insert(line);
}

bool StandortList::ReadFile(const QString &path)
{
    Items.clear();
    ReadFrom = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    const QString text = CodePage::Decode(bytes);
    for (const QString &line : text.split(QLatin1Char('\n')))
        AddLine(line);
    return true;
}

bool StandortList::WriteFile(const QString &path) const
{
    QByteArray bytes;
    for (const QString &entry : Items)
        bytes += CodePage::Encode(entry + QStringLiteral("\r\n"));
    return WriteFileAtomically(path, bytes);
}
