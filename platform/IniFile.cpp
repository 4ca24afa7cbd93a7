#include "IniFile.h"

#include "AtomicFile.h"

#include <QFile>

#include <limits>

namespace
{
// "[name]" with optional blanks before the bracket; gives the trimmed name.
bool SectionName(const QString &line, QString &name)
{
    const QString text = line.trimmed();
    if (!text.startsWith(QLatin1Char('[')))
        return false;
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    name = text.mid(1, close < 0 ? -1 : close - 1).trimmed();
    return true;
}

bool EntryParts(const QString &line, QString &key, QString &value)
{
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    key = line.left(equals).trimmed();
    value = line.mid(equals + 1).trimmed();
    return true;
}

bool SameName(const QString &a, const QString &b)
{
    return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0;
}

// A value in a pair of double or single quotes means the text between them.
QString Unquoted(const QString &value)
{
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// A value or name must stay on its line.
QString OneLine(const QString &text)
{
    QString line = text;
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line;
}
} // namespace

IniFile IniFile::FromBytes(const QByteArray &bytes)
{
    IniFile ini;
    if (bytes.isEmpty())
        return ini;
    ini.Encoding = CodePage::Detect(bytes);
    QString text = CodePage::Decode(bytes, ini.Encoding);
    ini.ByteOrderMark =
        ini.Encoding == CodePage::Encoding::Utf8 && bytes.startsWith("\xef\xbb\xbf");
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    ini.LineEnd = text.contains(QStringLiteral("\r\n")) || !text.contains(QLatin1Char('\n'))
                      ? QStringLiteral("\r\n")
                      : QStringLiteral("\n");
    ini.EndsWithLineEnd = text.endsWith(QLatin1Char('\n'));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    ini.Lines = text.split(QLatin1Char('\n'));
    if (ini.EndsWithLineEnd)
        ini.Lines.removeLast();
    return ini;
}

bool IniFile::Read(const QString &path, IniFile &ini)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ini = IniFile();
        return !file.exists();
    }
    ini = FromBytes(file.readAll());
    return file.error() == QFileDevice::NoError;
}

IniFile IniFile::Load(const QString &path)
{
    IniFile ini;
    Read(path, ini);
    return ini;
}

qsizetype IniFile::SectionLine(const QString &section) const
{
    QString name;
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        if (SectionName(Lines[i], name) && SameName(name, section))
            return i;
    }
    return -1;
}

qsizetype IniFile::SectionEnd(qsizetype sectionLine) const
{
    QString name;
    qsizetype i = sectionLine + 1;
    while (i < Lines.size() && !SectionName(Lines[i], name))
        ++i;
    return i;
}

qsizetype IniFile::EntryLine(qsizetype sectionLine, const QString &key) const
{
    const qsizetype end = SectionEnd(sectionLine);
    QString name, value;
    for (qsizetype i = sectionLine + 1; i < end; ++i) {
        if (EntryParts(Lines[i], name, value) && SameName(name, key))
            return i;
    }
    return -1;
}

bool IniFile::Find(const QString &section, const QString &key, QString &value) const
{
    const qsizetype sectionLine = SectionLine(section);
    if (sectionLine < 0)
        return false;
    const qsizetype entryLine = EntryLine(sectionLine, key);
    if (entryLine < 0)
        return false;
    QString name;
    EntryParts(Lines[entryLine], name, value);
    value = Unquoted(value);
    return true;
}

void IniFile::Set(const QString &section, const QString &key, const QString &value)
{
    const QString cleanKey = OneLine(key).trimmed();
    const QString cleanValue = OneLine(value);
    qsizetype sectionLine = SectionLine(section);
    if (sectionLine < 0) {
        if (!Lines.isEmpty() && !Lines.last().trimmed().isEmpty())
            Lines.append(QString());
        Lines.append(QLatin1Char('[') + OneLine(section).trimmed() + QLatin1Char(']'));
        Lines.append(cleanKey + QLatin1Char('=') + cleanValue);
        EndsWithLineEnd = true;
        return;
    }
    const qsizetype entryLine = EntryLine(sectionLine, key);
    if (entryLine >= 0) {
        QString name, old;
        EntryParts(Lines[entryLine], name, old);
        Lines[entryLine] = name + QLatin1Char('=') + cleanValue;
        return;
    }
    // After the last non-empty line of the section, so that a blank line
    // separating it from the next section stays where it is.
    qsizetype insertAt = SectionEnd(sectionLine);
    while (insertAt > sectionLine + 1 && Lines[insertAt - 1].trimmed().isEmpty())
        --insertAt;
    Lines.insert(insertAt, cleanKey + QLatin1Char('=') + cleanValue);
    if (insertAt == Lines.size() - 1)
        EndsWithLineEnd = true;
}

QByteArray IniFile::ToBytes() const
{
    QString text = Lines.join(LineEnd);
    if (EndsWithLineEnd && !Lines.isEmpty())
        text += LineEnd;
    if (ByteOrderMark)
        text.prepend(QChar(0xFEFF));
    return CodePage::Encode(text, Encoding);
}

bool IniFile::Save(const QString &path) const
{
    return WriteFileAtomically(path, ToBytes());
}

int ReadProfileInt(const QString &file, const QString &section, const QString &key,
                   int defaultValue)
{
    QString value;
    if (!IniFile::Load(file).Find(section, key, value))
        return defaultValue;
    qsizetype i = 0;
    const bool negative = value.startsWith(QLatin1Char('-'));
    if (negative)
        ++i;
    long long number = 0;
    for (; i < value.size() && value[i].isDigit() && value[i].unicode() < 0x80; ++i) {
        if (number <= std::numeric_limits<int>::max())
            number = number * 10 + (value[i].unicode() - '0');
    }
    if (number > std::numeric_limits<int>::max())
        number = std::numeric_limits<int>::max();
    return static_cast<int>(negative ? -number : number);
}

QString ReadProfileString(const QString &file, const QString &section, const QString &key,
                          const QString &defaultValue, int bufferSize)
{
    QString value;
    if (!IniFile::Load(file).Find(section, key, value))
        value = defaultValue;
    return value.left(qMax(0, bufferSize - 1));
}

bool WriteProfileString(const QString &file, const QString &section, const QString &key,
                        const QString &value)
{
    IniFile ini;
    if (!IniFile::Read(file, ini))
        return false;
    ini.Set(section, key, value);
    return ini.Save(file);
}
