// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The location list while the location dialog is open: entry texts kept
// sorted by their whole text, ignoring case (umlauts sort with their base
// letter, as a German reader expects), read from and written to the list
// file format.
class StandortList
{
public:
    static constexpr int MaxLineLength = 255;
    // The most Items a list box holds (its item index is 16-bit).
    static constexpr int MaxEntries = 32767;
    // Twice what a full list of the longest lines takes: anything larger is
    // not a location list and is not read.
    static constexpr qint64 MaxFileSize = 16 * 1024 * 1024;

    const QStringList &Entries() const { return Items; }
    int Count() const { return static_cast<int>(Items.size()); }
    QString At(int index) const { return Items.value(index); }

    // Sorts the entry in and returns its index; -1 when the list is full.
    int Insert(const QString &entry);
    void Remove(int index);

    // The first entry that begins with `prefix`, ignoring case, searched from
    // the second entry to the last and then the first; -1 when none does.
    int FindPrefix(const QString &prefix) const;

    // Replaces the list with the Items of a list file: code page 1252, or
    // UTF-8 when the file is valid UTF-8; CR LF or LF; the first 255
    // characters of each line; lines that are empty or begin with "#" or a
    // blank are comments; names are cut to 50 characters and Items to 151.
    // Entries beyond MaxEntries are left out (WasCut() tells). False when
    // the file cannot be read, is not a regular file or is larger than
    // MaxFileSize (the list is then empty).
    bool ReadFile(const QString &path);
    // The same for the bytes of a list file.
    void Parse(const QByteArray &bytes);
    // The file the list was last read from; empty before any read.
    const QString &FileName() const { return ReadFrom; }

    // True when the last ReadFile left Items out: the list then does not
    // hold the whole file and must not be written over it.
    bool WasCut() const { return Cut; }

    // Writes ToBytes(). The file is replaced as a whole, so a failed write
    // leaves the previous file as it was. False without writing when the
    // list was cut at reading.
    bool WriteFile(const QString &path) const;
    // Every entry in list order with CR LF and nothing else, in code page
    // 1252; in UTF-8 when the code-page bytes would not read back as the
    // same Items.
    QByteArray ToBytes() const;

private:
    // Order of the list: negative, 0 or positive.
    static int Compare(const QString &a, const QString &b);

    void AddLine(QString line);

    QStringList Items;
    QString ReadFrom;
    bool Cut = false;
};
