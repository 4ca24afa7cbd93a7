// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include "profile/AtomicFile.h"

#include <limits>

// Only the path is kept here; the disk is first looked at by the first read or write call.
IniFile::IniFile(const QString &file) : File(file)
{
}

OutsideFileStatus IniFile::Current(ProfileFile &profile)
{
    bool regular = false;
    // Stamped anew on each call, so a change made to the file in between is noticed.
    const std::optional<FileStamp> stamp = StampOf(File, regular);
    profile = ProfileFile();
    if (!stamp)
        return OutsideFileStatus::Missing;
    if (!regular)
        return OutsideFileStatus::Refused;
    if (Cached && Cached->Stamp == *stamp) {
        profile = Cached->Profile;
        return OutsideFileStatus::Read;
    }
    // Dropped before loading, so a failed load leaves no outdated content to be served later.
    Cached.reset();
    FileStamp readStamp;
    ++Reads;
    const OutsideFileStatus status = ProfileFile::Load(File, profile, &readStamp);
    if (status == OutsideFileStatus::Read)
        Cached = Kept {readStamp, profile};
    return status;
}

bool IniFile::Find(const QString &section, const QString &key, QString &value)
{
    ProfileFile profile;
    // The status can be ignored: a missing or refused file leaves an empty profile, and the
    // callers fall back to their defaults.
    Current(profile);
    return profile.Find(section, key, value);
}

int IniFile::ReadInt(const QString &section, const QString &key, int defaultValue)
{
    QString value;
    if (!Find(section, key, value))
        return defaultValue;
    qsizetype i = 0;
    const bool negative = value.startsWith(QLatin1Char('-'));
    if (negative)
        ++i;
    long long number = 0;
    // isDigit() also accepts digits of other scripts, for which subtracting '0' would give
    // nonsense.
    for (; i < value.size() && value[i].isDigit() && value[i].unicode() < 0x80; ++i) {
        // Growth stops past the int range, so long long cannot overflow: "99999999999" stays at
        // 9999999999 after ten digits and is then cut to 2147483647.
        if (number <= std::numeric_limits<int>::max())
            number = number * 10 + (value[i].unicode() - '0');
    }
    if (number > std::numeric_limits<int>::max())
        number = std::numeric_limits<int>::max();
    return static_cast<int>(negative ? -number : number);
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &defaultValue,
                            int bufferSize)
{
    QString value;
    if (!Find(section, key, value))
        value = defaultValue;
    // The default is cut too: size 5 leaves 4 characters. Size 0 would pass -1, for which left()
    // returns the whole text.
    return value.left(qMax(0, bufferSize - 1));
}

bool IniFile::WriteStrings(const QString &section, const QList<std::pair<QString, QString>> &entries)
{
    ProfileFile profile;
    const OutsideFileStatus status = Current(profile);
    // A missing file starts from an empty profile; otherwise, unread content would be replaced by
    // the new entries alone.
    if (status != OutsideFileStatus::Read && status != OutsideFileStatus::Missing)
        return false;
    for (const auto &[key, value] : entries)
        profile.Set(section, key, value);
    Cached.reset();
    if (!WriteFileAtomically(File, profile.ToBytes()))
        return false;
    bool regular = false;
    if (const std::optional<FileStamp> stamp = StampOf(File, regular); stamp && regular)
        Cached = Kept {*stamp, profile};
    return true;
}

bool IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    return WriteStrings(section, {{key, value}});
}
