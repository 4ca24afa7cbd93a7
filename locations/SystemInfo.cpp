// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "locations/SystemInfo.h"

#include <QFile>
#include <QList>

#include <algorithm>
#include <limits>

#include <sys/utsname.h>

namespace SystemInfo
{
namespace
{
// No machine holds more; in bytes and times 100 it still fits 64 bits.
constexpr qint64 MaxKilobytes = std::numeric_limits<qint64>::max() / 1024;

// The value of "<key>: <number> kB" up to MaxKilobytes, or 0.
qint64 Field(const QList<QByteArray> &lines, const QByteArray &key)
{
    for (const QByteArray &line : lines) {
        // The colon belongs to the match, so a longer key with the same beginning is passed over.
        if (!line.startsWith(key + ':'))
            continue;
        // simplified() folds the padding, so "       16000000 kB" splits into "16000000" and "kB";
        // a bare key leaves one empty word, which does not parse.
        const QList<QByteArray> words = line.mid(key.size() + 1).simplified().split(' ');
        bool ok = false;
        const qint64 value = words.value(0).toLongLong(&ok);
        // The first line with the key decides, even with a bad number: "viel", -5 or a figure
        // beyond 64 bits gives 0.
        return ok && value >= 0 ? std::min(value, MaxKilobytes) : 0;
    }
    return 0;
}
}

Memory ParseMeminfo(const QByteArray &meminfo)
{
    const QList<QByteArray> lines = meminfo.split('\n');
    return {Field(lines, "MemTotal"), Field(lines, "MemAvailable")};
}

Memory ReadMemory()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    // Without the file both figures stay 0, which AvailablePercentText shows as "0 %".
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return ParseMeminfo(file.readAll());
}

QString OperatingSystemText()
{
    utsname names{};
    if (uname(&names) != 0)
        return QString();
    return QString::fromLocal8Bit(names.sysname) + QLatin1Char(' ') + QString::fromLocal8Bit(names.release);
}

QString FreeMemoryText(qint64 bytes)
{
    return QString::number(bytes / 1024) + QLatin1Char('K');
}

QString AvailablePercentText(const Memory &memory)
{
    if (memory.TotalKb <= 0)
        return QStringLiteral("0 %");
    // The return above guarantees a positive upper bound here. 5000 of 1000 kB counts as 1000 and
    // gives 100, and the parser's cap keeps the product below in 64 bits.
    const qint64 available = std::clamp(memory.AvailableKb, qint64(0), memory.TotalKb);
    const qint64 percent = available * 100 / memory.TotalKb;
    return QString::number(percent) + QStringLiteral(" %");
}
}
