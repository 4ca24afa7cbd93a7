// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installer/CopyProgress.h"
#include "installer/DiskSpace.h"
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

// Where an entry's target field puts its file: a place (the target
// directory, "W" or "S") and the subdirectory below it, or nothing for a
// subdirectory number the script does not have.
struct TargetPlace
{
    QString Place;
    QString Below; // empty for the place itself
};
std::optional<TargetPlace> TargetPlaceOf(const QString &target, const InstallState &state);

// Copies every entry in order, plain or expanding, and stops at the first
// that fails (after its message). All names are checked before anything is
// copied. The copied files keep the permissions of their sources.
// Nothing is written, created or changed outside the places: a subdirectory
// that is a symbolic link is refused (message 320), an entry that is a link
// is replaced by the new file (the link's target stays as it was), and with
// overwrite off any entry of the name counts as existing, a dangling link
// too. An expansion stops when it would leave less than a margin free on
// the disk (message 340) or make the run write far more than the script
// declared (message 330); the half-written file is removed.
bool CopyFiles(const QList<ProfileFile::Entry> &files, InstallState &state, MessageSink &messages,
               CopyObserver &observer, const SpaceQuery &query = QueryFileSystem);
