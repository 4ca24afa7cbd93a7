#pragma once

#include "CopyProgress.h"
#include "InstallMessages.h"
#include "InstallState.h"
#include "profile/ProfileFile.h"

#include <QList>
#include <QString>

#include <optional>

// One entry of [Dateien]: "file=target,display text,compressed,overwrite".
struct CopyEntry
{
    QString file;        // as it lies in the installer's directory
    QString target;      // "S", "W", or the number of a subdirectory (0: the target itself)
    QString displayText;
    bool compressed = false; // field 3 holds "J" or "j"
    bool overwrite = false;  // field 4 holds "J" or "j"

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
