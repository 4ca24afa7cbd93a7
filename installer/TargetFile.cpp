// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/TargetFile.h"

#include <QRandomGenerator>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

TargetFile::~TargetFile()
{
    Remove();
}

bool TargetFile::Create(const QString &name)
{
    // Drops an earlier file that was not committed, so one object can serve several names in turn.
    Remove();
    Name = QFile::encodeName(name);
    for (int attempt = 0; attempt < 16; ++attempt) {
        TemporaryName = '.' + Name + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        // O_EXCL refuses a name already taken, even by a link, and only that case is retried with
        // a new random suffix; other errors end the loop. Mode 0600 keeps the content private
        // until Commit.
        const int fd = ::openat(Folder.Descriptor(), TemporaryName.constData(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0)
            return Content.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle);
        if (errno != EEXIST)
            break;
    }
    TemporaryName.clear();
    return false;
}

bool TargetFile::Commit(mode_t mode)
{
    // The mode is set through the open descriptor before renaming, so the final name does not
    // appear with the provisional mode, and the umask has no effect.
    if (!Content.isOpen() || ::fchmod(Content.handle(), mode) != 0) {
        Remove();
        return false;
    }
    Content.close();
    if (::renameat(Folder.Descriptor(), TemporaryName.constData(), Folder.Descriptor(), Name.constData()) != 0) {
        Remove();
        return false;
    }
    // An empty name tells Remove, and so the destructor, that nothing is left to delete.
    TemporaryName.clear();
    return true;
}

void TargetFile::Remove()
{
    Content.close();
    if (!TemporaryName.isEmpty())
        ::unlinkat(Folder.Descriptor(), TemporaryName.constData(), 0);
    TemporaryName.clear();
}
