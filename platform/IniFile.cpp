// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include "platform/AtomicFile.h"
#include "profile/ProfileFile.h"

#include <limits>
#include <optional>

namespace
{
// The last profile file read, as long as it stays unchanged on the disk.
struct CachedProfile
{
    QString Path;
    FileStamp Stamp;
    ProfileFile Profile;
};

std::optional<CachedProfile> Cached;
quint64 Reads = 0;

// The profile of file as it is now; Missing gives an empty profile.
OutsideFileStatus Current(const QString &file, ProfileFile &profile)
{
    bool regular = false;
    const std::optional<FileStamp> stamp = StampOf(file, regular);
    profile = ProfileFile();
    if (!stamp)
        return OutsideFileStatus::Missing;
    if (!regular)
        return OutsideFileStatus::Refused;
    if (Cached && Cached->Path == file && Cached->Stamp == *stamp) {
        profile = Cached->Profile;
        return OutsideFileStatus::Read;
    }
    Cached.reset();
    FileStamp readStamp;
    ++Reads;
    const OutsideFileStatus status = ProfileFile::Load(file, profile, &readStamp);
    if (status == OutsideFileStatus::Read)
        Cached = CachedProfile {file, readStamp, profile};
    return status;
}

bool Find(const QString &file, const QString &section, const QString &key, QString &value)
{
    ProfileFile profile;
    Current(file, profile);
    return profile.Find(section, key, value);
}
} // namespace

int ReadProfileInt(const QString &file, const QString &section, const QString &key,
                   int defaultValue)
{
    QString value;
    if (!Find(file, section, key, value))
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
    if (!Find(file, section, key, value))
        value = defaultValue;
    return value.left(qMax(0, bufferSize - 1));
}

bool WriteProfileStrings(const QString &file, const QString &section,
                         const QList<std::pair<QString, QString>> &entries)
{
    ProfileFile profile;
    const OutsideFileStatus status = Current(file, profile);
    if (status != OutsideFileStatus::Read && status != OutsideFileStatus::Missing)
        return false;
    for (const auto &[key, value] : entries)
        profile.Set(section, key, value);
    Cached.reset();
    if (!WriteFileAtomically(file, profile.ToBytes()))
        return false;
    bool regular = false;
    if (const std::optional<FileStamp> stamp = StampOf(file, regular); stamp && regular)
        Cached = CachedProfile {file, *stamp, profile};
    return true;
}

bool WriteProfileString(const QString &file, const QString &section, const QString &key,
                        const QString &value)
{
    return WriteProfileStrings(file, section, {{key, value}});
}

quint64 ProfileFileReads()
{
    return Reads;
}
