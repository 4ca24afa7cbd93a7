// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/GzipFile.h"

#include "profile/CodePage.h"
#include "installer/EntryNames.h"

#include <QFile>

#include <vector>
#include <zlib.h>

namespace
{
// Reads gzip data through zlib in chunks, once for the name in the header and once for the
// contents. ExpandedName opens the file, lets StoredName run inflate just until the header is
// complete, and falls back on the file's own name. ExpandGzip works on devices its caller has
// opened and reports how far it got. Both hold their zlib stream in an Inflater, which frees it on
// every return.
constexpr qsizetype Chunk = 64 * 1024;
constexpr int GzipOnly = 15 + 16; // window bits: a gzip wrapper, nothing else

// One inflate stream for the length of a scope.
class Inflater
{
public:
    Inflater() { Started = inflateInit2(&Stream, GzipOnly) == Z_OK; }
    ~Inflater()
    {
        if (Started)
            inflateEnd(&Stream);
    }
    // The state zlib allocates points back to its z_stream, and a copy would also end the same
    // stream twice.
    Inflater(const Inflater &) = delete;
    Inflater &operator=(const Inflater &) = delete;

    bool Ok() const { return Started; }
    z_stream Stream {};

private:
    bool Started = false;
};

std::optional<QByteArray> StoredName(QIODevice &source)
{
    Inflater inflater;
    if (!inflater.Ok())
        return std::nullopt;
    z_stream &zs = inflater.Stream;
    std::vector<Bytef> name(1024, 0);
    gz_header header {};
    header.name = name.data();
    // One byte less than the buffer: zlib cuts a longer name at 1023 bytes, and the last zero
    // still ends the string.
    header.name_max = static_cast<uInt>(name.size() - 1);
    if (inflateGetHeader(&zs, &header) != Z_OK)
        return std::nullopt;
    std::vector<char> in(Chunk);
    std::vector<Bytef> out(Chunk);
    // zlib leaves done at 0 while the header is incomplete and sets it to 1 at its end. A file
    // that ends before that has no name to give.
    while (header.done == 0) {
        const qint64 n = source.read(in.data(), Chunk);
        if (n <= 0)
            return std::nullopt;
        zs.next_in = reinterpret_cast<Bytef *>(in.data());
        zs.avail_in = static_cast<uInt>(n);
        while (zs.avail_in > 0 && header.done == 0) {
            // Inflate may run on into the data behind the header; that output is overwritten and
            // not used.
            zs.next_out = out.data();
            zs.avail_out = static_cast<uInt>(out.size());
            const int rc = inflate(&zs, Z_NO_FLUSH);
            if (rc != Z_OK && rc != Z_STREAM_END)
                return std::nullopt;
            if (rc == Z_STREAM_END)
                break;
        }
    }
    if (header.done != 1)
        return std::nullopt;
    // zlib clears the pointer when the header has no name. The empty result is still a success,
    // and ExpandedName then uses the fallback.
    if (header.name == Z_NULL)
        return QByteArray();
    return QByteArray(reinterpret_cast<const char *>(name.data()));
}

QString FallbackName(const QString &path)
{
    const QString own = LastComponent(path);
    // The length test keeps a file called just ".gz" from ending up with an empty name.
    if (own.size() > 3 && own.endsWith(QStringLiteral(".gz"), Qt::CaseInsensitive))
        return own.chopped(3);
    return own;
}
} // namespace

std::optional<QString> ExpandedName(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<QByteArray> stored = StoredName(file);
    if (!stored)
        return std::nullopt;
    // A stored "APP\READ.ME" gives "READ.ME"; decoding comes first, so that the separators are
    // looked for in characters and not in bytes.
    const QString name = LastComponent(CodePage::Decode(*stored));
    if (name.isEmpty() || name == u"." || name == u"..")
        return FallbackName(path);
    return name;
}

ExpandResult ExpandGzip(QIODevice &source, QIODevice &target, quint64 limit)
{
    Inflater inflater;
    if (!inflater.Ok())
        return {ExpandStatus::Damaged, 0};
    z_stream &zs = inflater.Stream;
    std::vector<char> in(Chunk);
    std::vector<char> out(Chunk);
    quint64 written = 0;
    // Lives across chunks, since a member can end exactly where a chunk does. It is also the final
    // verdict: an empty or cut-off source leaves it false and counts as damaged.
    bool memberEnded = false;
    for (;;) {
        const qint64 n = source.read(in.data(), Chunk);
        if (n < 0)
            return {ExpandStatus::Damaged, written};
        if (n == 0)
            break;
        zs.next_in = reinterpret_cast<Bytef *>(in.data());
        zs.avail_in = static_cast<uInt>(n);
        do {
            if (memberEnded) {
                // Another gzip member follows the one just finished.
                if (zs.avail_in == 0)
                    break;
                inflateReset(&zs);
                memberEnded = false;
            }
            zs.next_out = reinterpret_cast<Bytef *>(out.data());
            zs.avail_out = static_cast<uInt>(out.size());
            const int rc = inflate(&zs, Z_NO_FLUSH);
            if (rc == Z_STREAM_END)
                memberEnded = true;
            else if (rc != Z_OK && rc != Z_BUF_ERROR)
                return {ExpandStatus::Damaged, written};
            const qint64 produced = static_cast<qint64>(out.size()) - zs.avail_out;
            // Compared before the write and as a difference, which cannot wrap because written
            // stays at or below limit. With a limit of 100000 and 65536 written, 34464 remain, so
            // another full chunk is refused.
            if (static_cast<quint64>(produced) > limit - written)
                return {ExpandStatus::TooLarge, written};
            if (produced > 0 && target.write(out.data(), produced) != produced)
                return {ExpandStatus::WriteFailed, written};
            written += static_cast<quint64>(produced);
            // No progress was possible: the last round filled the output exactly and used up the
            // input. The next chunk goes on from here.
            if (rc == Z_BUF_ERROR)
                break;
        } while (zs.avail_out == 0 || zs.avail_in > 0);
    }
    return {memberEnded ? ExpandStatus::Done : ExpandStatus::Damaged, written};
}
