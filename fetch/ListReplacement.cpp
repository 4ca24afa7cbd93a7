// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/ListReplacement.h"

#include "profile/OutsideFile.h"
#include "profile/StagedFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Puts a new satellite list in place in two phases: the new list and a copy of the list in use are
// staged beside their places, then committed, the copy first. Replace drives the steps and hands
// back the message when one fails; Obstacle turns down unsuitable destinations before anything is
// staged, and StageBackup makes the copy. The order protects the data: where there is a copy, it
// stands in the backup before the list itself is replaced.
QString Tr(const char *text)
{
    return QCoreApplication::translate("ListReplacement", text);
}

QString Native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

QString NotWritten(const QString &path)
{
    return Tr(QT_TRANSLATE_NOOP("ListReplacement", "Die Datei\n%1\nkonnte nicht geschrieben werden; die bisherige "
                                                   "Satellitenliste bleibt unverändert."))
        .arg(Native(path));
}

// For failures before either file was replaced, since the words promise that both are unchanged.
QString NotWritten(const QString &path, const QString &reason)
{
    // Both values go into one arg call, so that a "%2" inside the path is not taken for the place
    // of the reason.
    return Tr(QT_TRANSLATE_NOOP("ListReplacement", "Die Datei\n%1\nkonnte nicht geschrieben werden (%2); die "
                                                   "Satellitenliste und ihre Sicherung bleiben unverändert."))
        .arg(Native(path), reason);
}

// Why the list or its backup may not be replaced at `path`; empty when it
// may. A link is never written through nor replaced; a file without any
// write permission was made read-only on purpose, also for the superuser.
QString Obstacle(const QString &path)
{
    struct stat info {};
    // lstat describes a link itself, where stat would follow it to its target. A file that is not
    // there yet is no obstacle.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    if (S_ISLNK(info.st_mode))
        return Tr(QT_TRANSLATE_NOOP("ListReplacement", "Die Datei\n%1\nist ein Verweis (symbolischer Link); die "
                                                       "Satellitenliste wird nicht durch Verweise geschrieben und "
                                                       "bleibt unverändert."))
            .arg(Native(path));
    if (!S_ISREG(info.st_mode))
        return NotWritten(path);
    // The mode is tested besides access, because access grants the superuser a file of mode 0444.
    // There 0444 & 0222 is 0 and the file counts as read-only; with 0644 the result is 0200, and
    // access decides for the present user.
    if ((info.st_mode & 0222) == 0 || ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return Tr(QT_TRANSLATE_NOOP("ListReplacement", "Die Datei\n%1\nist schreibgeschützt; die Satellitenliste "
                                                       "bleibt unverändert."))
            .arg(Native(path));
    return {};
}

// The copy of the list in use staged beside the backup; null when there
// is no list in use. False when the list in use cannot be read.
bool StageBackup(const QString &previous, const QString &backup, std::unique_ptr<StagedFile> &staged)
{
    // True with `staged` still null: Replace then leaves out the backup's steps and goes straight
    // to the list.
    if (previous.isEmpty() || backup.isEmpty() || !QFile::exists(previous))
        return true;
    QByteArray old;
    if (ReadOutsideFile(previous, ListReplacement::MaximumPrevious, old) != OutsideFileStatus::Read)
        return false;
    staged = std::make_unique<StagedFile>(backup, old);
    return true;
}

void Tell(const ListReplacement::StepObserver &afterStep, ListReplacement::Step step)
{
    // Calling an empty std::function throws, and the default observer is empty.
    if (afterStep)
        afterStep(step);
}

}

namespace ListReplacement
{

bool Replace(const QString &path, const QByteArray &bytes, const QString &previous, const QString &backup,
             QString &message, const StepObserver &afterStep)
{
    // Both places are checked before anything is written. An empty name is passed over, and the
    // message is left empty, as RenewList hands it on after a success too.
    for (const QString &file : {path, backup}) {
        message = file.isEmpty() ? QString() : Obstacle(file);
        if (!message.isEmpty())
            return false;
    }
    StagedFile list(path, bytes);
    if (!list.Written()) {
        message = NotWritten(path, list.Reason());
        return false;
    }
    Tell(afterStep, Step::ListWritten);
    std::unique_ptr<StagedFile> copy;
    if (!StageBackup(previous, backup, copy)) {
        message = NotWritten(backup);
        return false;
    }
    if (copy) {
        Tell(afterStep, Step::BackupWritten);
        // The copy must be in place before list.Commit() below; the other way round, a kill in
        // between would leave the old list in neither file.
        if (!copy->Commit()) {
            message = NotWritten(backup, copy->Reason());
            return false;
        }
        Tell(afterStep, Step::BackupInPlace);
    }
    if (!list.Commit()) {
        // The backup may already be replaced here, so the words of NotWritten with a reason, that
        // both files are unchanged, would not fit.
        message = Tr(QT_TRANSLATE_NOOP("ListReplacement", "Die bisherige Satellitenliste ist in\n%1\ngesichert, "
                                                          "aber\n%2\nkonnte nicht ersetzt werden (%3); sie bleibt "
                                                          "unverändert."))
                      .arg(Native(backup), Native(path), list.Reason());
        return false;
    }
    Tell(afterStep, Step::ListInPlace);
    return true;
}

}
