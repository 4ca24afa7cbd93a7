// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Compressed distribution files: any bytes give a name that is one plain
// component or none, and an expansion that ends, writes what it counts and
// claims success only for a stream that ends with the end of a member.
#include "fuzz/FuzzInput.h"

#include "installer/GzipFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

namespace
{
ExpandStatus Expand(const QByteArray &bytes)
{
    QBuffer source;
    source.setData(bytes);
    source.open(QIODevice::ReadOnly);
    QBuffer target;
    target.open(QIODevice::WriteOnly);
    const ExpandResult result = ExpandGzip(source, target);
    FUZZ_REQUIRE(result.BytesWritten == static_cast<quint64>(target.data().size()));
    return result.Status;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzBytes(data, size);

    static const QString path =
        QDir::temp().filePath(QStringLiteral("ortolan-fuzz-%1.gz").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    FUZZ_REQUIRE(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
    file.close();
    if (const std::optional<QString> name = ExpandedName(path)) {
        FUZZ_REQUIRE(!name->isEmpty() && *name != QStringLiteral(".") && *name != QStringLiteral(".."));
        FUZZ_REQUIRE(!name->contains(QLatin1Char('/')) && !name->contains(QLatin1Char('\\')));
    }

    if (Expand(bytes) == ExpandStatus::Done)
        FUZZ_REQUIRE(Expand(bytes.chopped(1)) == ExpandStatus::Damaged);
    return 0;
}
