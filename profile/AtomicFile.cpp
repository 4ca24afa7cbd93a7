// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/AtomicFile.h"

#include "profile/StagedFile.h"

#include <QFileInfo>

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

}

bool WriteFileAtomically(const QString &path, const QByteArray &bytes, QString *reason)
{
    StagedFile file(FinalPath(path), bytes);
    if (file.Commit())
        return true;
    if (reason)
        *reason = file.Reason();
    return false;
}
