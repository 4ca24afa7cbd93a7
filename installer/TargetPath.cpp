// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/TargetPath.h"

#include <QDir>
#include <QFileInfo>

bool ValidateTargetPath(const QString &text, InstallState &state, MessageSink &messages)
{
    QString path = text.left(78).trimmed();
    // Other forms such as "~name" are not expanded and fail the test below. "~/x" becomes
    // "/home/user//x", and cleanPath later merges the double slash.
    if (path == u"~" || path.startsWith(u"~/"))
        path = state.HomeDir + path.mid(1);
    if (!path.startsWith(u'/')) {
        state.TargetDir.clear();
        messages.Show(MsgInvalidPath);
        return false;
    }
    state.TargetDir = WithSlash(QDir::cleanPath(path));
    return true;
}

bool CheckTargetParent(const InstallState &state, MessageSink &messages)
{
    // The trailing slash has to go first: path() of "/opt/app/" would be "/opt/app" itself, while
    // "/opt/app" gives "/opt".
    const QString parent = QFileInfo(QDir::cleanPath(state.TargetDir)).path();
    if (QFileInfo(parent).isDir())
        return true;
    messages.Show(MsgMissingFolder, {parent});
    return false;
}
