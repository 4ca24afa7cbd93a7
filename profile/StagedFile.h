// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// A file's new content written and synced to a temporary file beside it,
// not yet in its place: Commit renames it over the file in one step, so
// that the file holds either its old or its whole new content. Until then
// the file is untouched; a file that is never committed is removed with
// the object. Several staged files can be put in place one after another
// (a list and its backup) once all of them are written.
class StagedFile
{
public:
    // The name at `path` itself is replaced: a link there is replaced by
    // the file, not followed (WriteFileAtomically follows links first).
    StagedFile(const QString &path, const QByteArray &bytes);
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // True when every byte is written and on the disk.
    bool Written() const { return !Temporary.isEmpty(); }
    // The temporary file in its place; false when that failed or the
    // content was not written.
    bool Commit();
    // After a failure: the system's reason in the interface's language
    // (profile/SystemReason.h).
    const QString &Reason() const { return FailureReason; }

private:
    void Fail(int error);

    QByteArray FinalName;
    QByteArray Temporary;
    QString FailureReason;
};
