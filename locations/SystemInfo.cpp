#include "locations/SystemInfo.h"

#include <QFile>
#include <QList>

#include <sys/utsname.h>

namespace SystemInfo
{
namespace
{
// The value of "<key>: <number> kB", or 0.
qint64 Field(const QList<QByteArray> &lines, const QByteArray &key)
{
    for (const QByteArray &line : lines) {
        if (!line.startsWith(key + ':'))
            continue;
        const QList<QByteArray> words = line.mid(key.size() + 1).simplified().split(' ');
        bool ok = false;
        const qint64 value = words.value(0).toLongLong(&ok);
        return ok && value >= 0 ? value : 0;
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
    const qint64 percent = memory.TotalKb > 0 ? memory.AvailableKb * 100 / memory.TotalKb : 0;
    return QString::number(percent) + QStringLiteral(" %");
}
}
