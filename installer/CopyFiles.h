#pragma once

#include "installer/CopyProgress.h"
#include "installer/InstallMessages.h"
#include "installer/InstallState.h"
#include "profile/ProfileFile.h"

#include <QList>
#include <QString>

#include <optional>

// One entry of [Dateien]: "file=target,display text,compressed,overwrite".
struct CopyEntry
{
    QString File;        // as it lies in the installer's directory
    QString Target;      // "S", "W", or the number of a subdirectory (0: the target itself)
    QString DisplayText;
    bool Compressed = false; // field 3 holds "J" or "j"
    bool Overwrite = false;  // field 4 holds "J" or "j"

    static CopyEntry From(const ProfileFile::Entry &entry);
};

// The directory an entry's target field names, or nothing for a subdirectory
// number the script does not have.
std::optional<QString> TargetDirectoryOf(const QString &target, const InstallState &state);

// Copies every entry in order, plain or expanding, and stops at the first
// that fails (after its message). All names are checked before anything is
// copied. The copied files keep the permissions of their sources.
bool CopyFiles(const QList<ProfileFile::Entry> &files, InstallState &state, MessageSink &messages,
               CopyObserver &observer);
