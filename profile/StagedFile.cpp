// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/StagedFile.h"

#include "profile/SystemReason.h"

#include <QFile>

#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The permissions of the file that is replaced, or those a new file gets.
mode_t ModeFor(const QByteArray &finalName)
{
    // stat follows a link, unlike the lstat in Obstacle: where a link is replaced, the new file
    // takes the permissions of the link's target.
    struct stat old {};
    if (::stat(finalName.constData(), &old) == 0)
        return old.st_mode & 07777;
    // umask hands out the old mask only in exchange for a new one, so it is set to 0 and put back
    // at once. With a mask of 022 a new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int descriptor, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(descriptor, bytes.constData() + done, size_t(bytes.size() - done));
        // A signal came before any byte was written: the same rest is tried again, as `done` has
        // not moved.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            // A write of 0 bytes sets no errno, yet the constructor reads errno for the reason.
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

// The errno that keeps the file at `finalName` from being replaced: a
// folder, or a file the user may not write; 0 when it may be.
int Obstacle(const QByteArray &finalName)
{
    struct stat old {};
    // A missing file and a link are no obstacle, since rename puts the new file in their place. A
    // missing folder shows up later, when mkstemp fails.
    if (::lstat(finalName.constData(), &old) != 0 || S_ISLNK(old.st_mode))
        return 0;
    if (S_ISDIR(old.st_mode))
        return EISDIR;
    // rename needs the write right in the folder only, so without this question a write-protected
    // file would be replaced.
    return ::access(finalName.constData(), W_OK) == 0 ? 0 : errno;
}

}

StagedFile::StagedFile(const QString &path, const QByteArray &bytes) : FinalName(QFile::encodeName(path))
{
    if (const int error = Obstacle(FinalName)) {
        Fail(error);
        return;
    }
    // In the same folder, as rename cannot cross file systems.
    QByteArray temporary = FinalName + ".XXXXXX";
    const int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) {
        Fail(errno);
        return;
    }
    // mkstemp creates the file for its owner alone, hence the fchmod. The chain stops at the first
    // failing step, so errno belongs to that step.
    const bool written = ::fchmod(descriptor, ModeFor(FinalName)) == 0 && WriteAll(descriptor, bytes)
                         && ::fsync(descriptor) == 0;
    // Kept because close may overwrite errno.
    const int writeError = errno;
    const bool closed = ::close(descriptor) == 0;
    if (written && closed) {
        // Set only after all steps succeeded: a non-empty Temporary is what Written and Commit go
        // by.
        Temporary = temporary;
        return;
    }
    const int error = !written ? writeError : errno;
    ::unlink(temporary.constData());
    Fail(error);
}

StagedFile::~StagedFile()
{
    if (!Temporary.isEmpty())
        ::unlink(Temporary.constData());
}

bool StagedFile::Commit()
{
    if (Temporary.isEmpty())
        return false;
    if (::rename(Temporary.constData(), FinalName.constData()) != 0) {
        // Taken before unlink, which may change errno.
        const int error = errno;
        ::unlink(Temporary.constData());
        Temporary.clear();
        Fail(error);
        return false;
    }
    // The name is given up, so the destructor deletes nothing and a second Commit returns false.
    Temporary.clear();
    return true;
}

void StagedFile::Fail(int error)
{
    FailureReason = SystemReasonText(error != 0 ? error : EIO);
}
