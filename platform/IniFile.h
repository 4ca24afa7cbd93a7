#pragma once

#include <QString>
#include <QStringList>

#include "CodePage.h"

// A private-profile (INI) file held in memory: sections in square brackets,
// entries "key=value". Section and key names compare without regard to case
// and to blanks around them; the first matching section and entry win; a
// value in a pair of quotes is read without them.
// Every line that is not changed is written back as it was, in the file's
// own encoding and line ends.
class IniFile
{
public:
    // A missing or unreadable file gives an empty one (Windows-1252, CR LF).
    static IniFile Load(const QString &path);
    // False only when the file exists but cannot be read: writing it then
    // would lose its content.
    static bool Read(const QString &path, IniFile &ini);
    static IniFile FromBytes(const QByteArray &bytes);

    // False when the section or the entry is missing.
    bool Find(const QString &section, const QString &key, QString &value) const;
    // Replaces the first matching entry, or adds the entry at the end of the
    // first matching section, or adds the section at the end of the file.
    void Set(const QString &section, const QString &key, const QString &value);

    QByteArray ToBytes() const;
    // Replaces the file as a whole (temporary file and rename), so a failed
    // write leaves the old content in place.
    bool Save(const QString &path) const;

private:
    qsizetype SectionLine(const QString &section) const;
    qsizetype EntryLine(qsizetype sectionLine, const QString &key) const;
    qsizetype SectionEnd(qsizetype sectionLine) const;

    QStringList Lines;
    CodePage::Encoding Encoding = CodePage::Encoding::Windows1252;
    QString LineEnd = QStringLiteral("\r\n");
    bool EndsWithLineEnd = true;
    bool ByteOrderMark = false;
};

// The platform's private-profile calls on a named file; each call reads (and
// for writing, rewrites) the whole file.

// Leading blanks skipped, an optional minus sign and the leading decimal
// digits; 0 when the value has no digits; `defaultValue` when the key is missing.
int ReadProfileInt(const QString &file, const QString &section, const QString &key,
                   int defaultValue);

// The value (or `defaultValue` when the key is missing), cut to
// `bufferSize` - 1 characters as a buffer of that size with its zero would hold.
QString ReadProfileString(const QString &file, const QString &section, const QString &key,
                          const QString &defaultValue, int bufferSize);

// Creates the file, the section and the key when missing; false when the
// file cannot be written (the old content is then kept).
bool WriteProfileString(const QString &file, const QString &section, const QString &key,
                        const QString &value);
