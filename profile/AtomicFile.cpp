// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/AtomicFile.h"

#include "profile/SystemReason.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The file the bytes are for: the end of a chain of links (a loop of them
// is left to the system to refuse).
QString FinalPath(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

// The permissions of the file that is replaced, or those a new file gets.
mode_t ModeFor(const QByteArray &finalName)
{
    struct stat old {};
    if (::stat(finalName.constData(), &old) == 0)
        return old.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int descriptor, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

// Writes into the temporary file and renames it over the final one;
// the errno of the step that failed is left for the caller.
bool WriteAndReplace(const QByteArray &finalName, const QByteArray &bytes)
{
    struct stat old {};
    if (::stat(finalName.constData(), &old) == 0) {
        if (S_ISDIR(old.st_mode)) {
            errno = EISDIR;
            return false;
        }
        if (::access(finalName.constData(), W_OK) != 0)
            return false;
    }
    QByteArray temporary = finalName + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    const bool written = ::fchmod(descriptor, ModeFor(finalName)) == 0 && WriteAll(descriptor, bytes)
                         && ::fsync(descriptor) == 0;
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (written && closed && ::rename(temporary.constData(), finalName.constData()) == 0)
        return true;
    const int error = !written ? writeError : errno;
    ::unlink(temporary.constData());
    errno = error;
    return false;
}

}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *reason)
{
    errno = 0;
    if (WriteAndReplace(QFile::encodeName(FinalPath(path)), bytes))
        return true;
    if (reason)
        *reason = SystemReasonText(errno != 0 ? errno : EIO);
    return false;
}
