#include "OutsideFile.h"

#include <QFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Closes the descriptor however the read ends.
class Descriptor
{
public:
    explicit Descriptor(int number) : Number(number) {}
    ~Descriptor()
    {
        if (Number >= 0)
            ::close(Number);
    }
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;

    const int Number;
};

// The rest of the file, or nothing when it fails or passes maxSize (the
// file may have grown since its size was looked at).
std::optional<QByteArray> ReadToEnd(int descriptor, qint64 expectedSize, qint64 maxSize)
{
    QByteArray bytes;
    bytes.reserve(static_cast<qsizetype>(expectedSize));
    char chunk[65536];
    for (;;) {
        const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return std::nullopt;
        if (count == 0)
            return bytes;
        if (bytes.size() + count > maxSize)
            return std::nullopt;
        bytes.append(chunk, static_cast<qsizetype>(count));
    }
}
}

std::optional<QByteArray> ReadOutsideFile(const QString &path, qint64 maxSize)
{
    // Opened without blocking, so that a pipe is seen for what it is
    // instead of waiting for a writer; the kind is taken from the opened
    // file, not from its name, which could change in between.
    const Descriptor file(::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Number < 0)
        return std::nullopt;
    struct stat status {};
    if (::fstat(file.Number, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size > maxSize)
        return std::nullopt;
    return ReadToEnd(file.Number, status.st_size, maxSize);
}
