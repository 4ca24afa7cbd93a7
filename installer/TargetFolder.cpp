// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/TargetFolder.h"

#include <QFile>
#include <QStringList>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// O_DIRECTORY makes opening anything but a folder fail, so no separate type check is needed.
constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// Looks at the entry itself, not at what it points to; a missing entry is false as well.
bool IsLink(int parent, const QByteArray &name)
{
    struct stat info {};
    return ::fstatat(parent, name.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(info.st_mode);
}
} // namespace

TargetFolder::~TargetFolder()
{
    Close();
}

void TargetFolder::Close()
{
    if (Folder >= 0)
        ::close(Folder);
    Folder = -1;
}

TargetFolder::Status TargetFolder::Open(const QString &place, const QString &below)
{
    return Walk(place, below, false);
}

TargetFolder::Status TargetFolder::Create(const QString &place, const QString &below)
{
    return Walk(place, below, true);
}

// Goes down one level at a time, holding a single descriptor and opening each name relative to it,
// so a parent renamed meanwhile does not redirect the walk. Empty parts are skipped: "a//b" means
// "a", then "b".
TargetFolder::Status TargetFolder::Walk(const QString &place, const QString &below, bool createLast)
{
    Close();
    LinkedPath.clear();
    FolderPath = place;
    // Opened without O_NOFOLLOW, so the place itself may be a link.
    Folder = ::open(QFile::encodeName(place).constData(), FolderFlags);
    if (Folder < 0)
        return Status::Unusable;
    const QStringList levels = below.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < levels.size(); ++i) {
        if (!FolderPath.endsWith(u'/'))
            FolderPath += u'/';
        FolderPath += levels[i];
        const QByteArray name = QFile::encodeName(levels[i]);
        // The result is ignored on purpose: an existing folder makes this fail harmlessly, and the
        // opening below decides whether the level is usable.
        if (createLast && i == levels.size() - 1)
            ::mkdirat(Folder, name.constData(), 0777);
        const int next = ::openat(Folder, name.constData(), FolderFlags | O_NOFOLLOW);
        if (next < 0) {
            // Asked only after the open failed, to tell a link from other causes, and before
            // Close(), because the check needs the parent's descriptor.
            const bool linked = IsLink(Folder, name);
            Close();
            if (!linked)
                return Status::Unusable;
            LinkedPath = FolderPath;
            return Status::Linked;
        }
        ::close(Folder);
        // The parent is closed only once its child is open; from here the destructor or the next
        // Close() releases the child.
        Folder = next;
    }
    return Status::Opened;
}

bool TargetFolder::Holds(const QString &name) const
{
    // Without an opened folder the answer is false.
    struct stat info {};
    return Folder >= 0
           && ::fstatat(Folder, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0;
}

bool TargetFolder::HoldsFolder(const QString &name) const
{
    struct stat info {};
    return Folder >= 0
           && ::fstatat(Folder, QFile::encodeName(name).constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
           && S_ISDIR(info.st_mode);
}
