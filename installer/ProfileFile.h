#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A private-profile (INI) file read once into memory: sections in square
// brackets, entries "key=value". Section and key names compare without regard
// to case and the first matching section or entry wins, as the platform's
// profile functions do. The text is Windows-1252 (UTF-8 is recognised too).
class ProfileFile
{
public:
    struct Entry
    {
        QString key;
        QString value;
    };

    // False when the file cannot be read; the profile is then empty.
    bool Load(const QString &path);
    void Parse(const QByteArray &bytes);

    // The value of key in section, or fallback when either is missing.
    QString Value(const QString &section, const QString &key, const QString &fallback = {}) const;
    bool Contains(const QString &section, const QString &key) const;

    // Every distinct key of section in file order, each with its first value.
    QList<Entry> Entries(const QString &section) const;

private:
    struct Section
    {
        QString name;
        QList<Entry> entries;
    };

    const Section *Find(const QString &section) const;
    const Entry *Find(const QString &section, const QString &key) const;

    QList<Section> sections_;
};
