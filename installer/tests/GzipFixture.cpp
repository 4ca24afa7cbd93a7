// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/tests/GzipFixture.h"

#include <QFile>

#include <vector>
#include <zlib.h>

QByteArray GzipOf(const QByteArray &content, const QByteArray &name)
{
    z_stream zs {};
    // Adding 16 to the window bits of 15 makes zlib write a gzip header and trailer instead of its
    // own wrapper.
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY);
    // zlib keeps the pointer and reads the name during deflate(), so this writable copy has to
    // live until then.
    QByteArray stored = name;
    gz_header header {};
    if (!name.isEmpty())
        header.name = reinterpret_cast<Bytef *>(stored.data());
    // Has to come after deflateInit2 and before the first deflate(), which writes the header.
    deflateSetHeader(&zs, &header);
    // Sized so that a single Z_FINISH call can take the whole content.
    std::vector<Bytef> out(deflateBound(&zs, static_cast<uLong>(content.size())) + 256 + name.size());
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(content.constData()));
    zs.avail_in = static_cast<uInt>(content.size());
    zs.next_out = out.data();
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    const QByteArray result(reinterpret_cast<const char *>(out.data()), static_cast<qsizetype>(zs.total_out));
    deflateEnd(&zs);
    return result;
}

bool WriteBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // A short write counts as failure; empty bytes leave an empty file.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
