// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/OutsideFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
FileStamp StampFrom(const struct stat &info)
{
    FileStamp stamp;
    stamp.Device = static_cast<quint64>(info.st_dev);
    stamp.Inode = static_cast<quint64>(info.st_ino);
    stamp.Size = static_cast<qint64>(info.st_size);
    stamp.ModifiedNs = qint64(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec;
    stamp.ChangedNs = qint64(info.st_ctim.tv_sec) * 1'000'000'000 + info.st_ctim.tv_nsec;
    return stamp;
}

// Closes the descriptor when the read is over, however it ends.
class Descriptor
{
public:
    explicit Descriptor(int fd) : Fd(fd) {}
    ~Descriptor()
    {
        if (Fd >= 0)
            ::close(Fd);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    const int Fd;
};

// Reads at most limit + 1 bytes, so that a file that grew past the limit
// since it was looked at still shows as too large.
bool ReadUpTo(int fd, qint64 limit, QByteArray &bytes)
{
    constexpr qint64 Piece = 64 * 1024;
    bytes.clear();
    for (;;) {
        const qint64 room = limit + 1 - bytes.size();
        if (room <= 0)
            return true;
        const qsizetype old = bytes.size();
        const qint64 want = std::min(room, Piece);
        bytes.resize(old + want);
        const ssize_t n = ::read(fd, bytes.data() + old, static_cast<size_t>(want));
        if (n < 0 && errno == EINTR) {
            bytes.resize(old);
            continue;
        }
        if (n <= 0) {
            bytes.resize(old);
            return n == 0;
        }
        bytes.resize(old + n);
    }
}
} // namespace

std::optional<FileStamp> StampOf(const QString &path, bool &regular)
{
    struct stat info {};
    regular = false;
    if (::stat(QFile::encodeName(path).constData(), &info) != 0)
        return std::nullopt;
    regular = S_ISREG(info.st_mode);
    return StampFrom(info);
}

OutsideFileStatus ReadOutsideFile(const QString &path, qint64 maxBytes, QByteArray &bytes,
                                  FileStamp *stamp)
{
    bytes.clear();
    // A device is not even opened: opening some has effects of its own.
    bool regular = false;
    if (StampOf(path, regular) && !regular)
        return OutsideFileStatus::Refused;
    // Without blocking: opening a pipe for reading would otherwise wait for
    // a writer, should one have taken the file's place since. What was
    // opened is then examined again.
    const Descriptor file(
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.Fd < 0)
        return errno == ENOENT || errno == ENOTDIR ? OutsideFileStatus::Missing
                                                  : OutsideFileStatus::Failed;
    struct stat info {};
    if (::fstat(file.Fd, &info) != 0)
        return OutsideFileStatus::Failed;
    if (!S_ISREG(info.st_mode) || info.st_size > maxBytes)
        return OutsideFileStatus::Refused;
    const int flags = ::fcntl(file.Fd, F_GETFL);
    if (flags < 0 || ::fcntl(file.Fd, F_SETFL, flags & ~O_NONBLOCK) != 0)
        return OutsideFileStatus::Failed;
    if (!ReadUpTo(file.Fd, maxBytes, bytes)) {
        bytes.clear();
        return OutsideFileStatus::Failed;
    }
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return OutsideFileStatus::Refused;
    }
    if (stamp != nullptr)
        *stamp = StampFrom(info);
    return OutsideFileStatus::Read;
}

std::optional<QByteArray> ReadOutsideFile(const QString &path, qint64 maxBytes)
{
    QByteArray bytes;
    if (ReadOutsideFile(path, maxBytes, bytes) != OutsideFileStatus::Read)
        return std::nullopt;
    return bytes;
}
