// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/Directories.h"

#include "installer/EntryNames.h"
#include "installer/TargetFolder.h"

#include <QDir>

bool CreateDirectories(const QStringList &directories, InstallState &state, MessageSink &messages)
{
    state.Subdirectories.clear();
    const bool haveTarget = !state.TargetDir.isEmpty();
    if (haveTarget)
        QDir().mkdir(QDir::cleanPath(state.TargetDir));
    for (QString name : directories) {
        if (name.endsWith(u'/'))
            name.chop(1);
        if (!IsPlainRelativeName(name)) {
            messages.Show(MsgForbiddenEntry, {name});
            return false;
        }
        // Only the last level is made, and never through a link: a level
        // that is one is refused, wherever it points.
        if (!haveTarget)
            continue;
        TargetFolder folder;
        if (folder.Create(state.TargetDir, name) == TargetFolder::Status::Linked) {
            messages.Show(MsgLinkedFolder, {folder.LinkedLevel()});
            return false;
        }
        state.Subdirectories.append(WithSlash(state.TargetDir + name));
    }
    return true;
}
