#include "installer/CopyFiles.h"

#include "installer/EntryNames.h"
#include "installer/GzipFile.h"
#include "installer/InstallScript.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <vector>

namespace
{
constexpr qint64 PieceSize = 50000;

bool HasYes(const QString &field)
{
    return field.contains(u'J') || field.contains(u'j');
}

// The source permissions go with the file, so programs stay executable.
bool Commit(QSaveFile &target, const QFile &source)
{
    if (!target.commit())
        return false;
    QFile::setPermissions(target.fileName(), source.permissions());
    return true;
}

// Opens the source for reading and the target for writing, each failure
// with its own message.
bool Open(QFile &source, QSaveFile &target, InstallMessage sourceFailed, InstallMessage targetFailed,
          MessageSink &messages)
{
    if (!source.open(QIODevice::ReadOnly)) {
        messages.Show(sourceFailed);
        return false;
    }
    if (!target.open(QIODevice::WriteOnly)) {
        messages.Show(targetFailed);
        return false;
    }
    return true;
}

bool CopyPlain(const CopyEntry &entry, const QString &directory, InstallState &state, MessageSink &messages,
               CopyObserver &observer)
{
    const QString fileName = LastComponent(entry.File);
    const QString targetPath = directory + fileName;
    if (!entry.Overwrite && QFile::exists(targetPath))
        return true;
    QFile source(state.SourceDir + entry.File);
    QSaveFile target(targetPath);
    if (!Open(source, target, MsgOpenInput, MsgCreateOutput, messages))
        return false;
    observer.ShowLines(QStringLiteral("Kopiere %1").arg(fileName), QString());
    std::vector<char> piece(PieceSize);
    qint64 n = 0;
    do {
        n = source.read(piece.data(), PieceSize);
        if (n < 0) {
            messages.Show(MsgOpenInput);
            return false;
        }
        state.BytesCopied += static_cast<quint64>(n);
        if (target.write(piece.data(), n) != n) {
            messages.Show(MsgWriteOutput);
            return false;
        }
        observer.ProgressMessage(ProgressPercent(state.BytesCopied, state.BytesNeeded));
        observer.DispatchMessages();
    } while (n == PieceSize);
    if (!Commit(target, source)) {
        messages.Show(MsgWriteOutput);
        return false;
    }
    return true;
}

bool CopyExpanding(const CopyEntry &entry, const QString &directory, InstallState &state, MessageSink &messages,
                   CopyObserver &observer)
{
    const QString sourcePath = state.SourceDir + entry.File;
    const std::optional<QString> expanded = ExpandedName(sourcePath);
    if (!expanded) {
        messages.Show(MsgNotExpanded, {sourcePath});
        return false;
    }
    const QString targetPath = directory + *expanded;
    if (!entry.Overwrite && QFile::exists(targetPath))
        return true;
    QFile source(sourcePath);
    QSaveFile target(targetPath);
    if (!Open(source, target, MsgOpenCompressed, MsgCreateCompressed, messages))
        return false;
    observer.ShowLines(QStringLiteral("Kopiere %1 ...").arg(LastComponent(entry.File)),
                       QStringLiteral("nach %1").arg(*expanded));
    const ExpandResult result = ExpandGzip(source, target);
    state.BytesCopied += result.BytesWritten;
    // A failed expansion leaves nothing behind: the half-written file is dropped.
    if (result.Status == ExpandStatus::Damaged) {
        target.cancelWriting();
        messages.Show(MsgNotExpanded, {sourcePath});
        return false;
    }
    if (result.Status == ExpandStatus::WriteFailed || !Commit(target, source)) {
        messages.Show(MsgWriteOutput);
        return false;
    }
    observer.ProgressMessage(ProgressPercent(state.BytesCopied, state.BytesNeeded));
    return true;
}

bool IsUserPlace(const QString &target)
{
    return target.compare(u"S", Qt::CaseInsensitive) == 0 || target.compare(u"W", Qt::CaseInsensitive) == 0;
}

// A name that would place a file outside its directory, or a subdirectory
// the script does not have.
std::optional<QString> ForbiddenEntry(const CopyEntry &entry, const InstallState &state)
{
    if (!IsPlainRelativeName(entry.File))
        return entry.File;
    if (!TargetDirectoryOf(entry.Target, state))
        return entry.File + u'=' + entry.Target;
    return std::nullopt;
}
} // namespace

CopyEntry CopyEntry::From(const ProfileFile::Entry &entry)
{
    const QStringList fields = entry.Value.split(u',');
    const auto field = [&](qsizetype i) { return i < fields.size() ? fields[i].trimmed() : QString(); };
    CopyEntry copy;
    copy.File = entry.Key;
    copy.Target = field(0);
    copy.DisplayText = field(1);
    copy.Compressed = HasYes(field(2));
    copy.Overwrite = HasYes(field(3));
    return copy;
}

std::optional<QString> TargetDirectoryOf(const QString &target, const InstallState &state)
{
    if (target.compare(u"S", Qt::CaseInsensitive) == 0)
        return state.SystemDir;
    if (target.compare(u"W", Qt::CaseInsensitive) == 0)
        return state.WindowsDir;
    const quint64 n = LeadingNumber(target);
    if (n == 0)
        return state.TargetDir;
    if (n > static_cast<quint64>(state.Subdirectories.size()))
        return std::nullopt;
    return state.Subdirectories[static_cast<qsizetype>(n - 1)];
}

bool CopyFiles(const QList<ProfileFile::Entry> &files, InstallState &state, MessageSink &messages,
               CopyObserver &observer)
{
    QList<CopyEntry> entries;
    for (const ProfileFile::Entry &file : files) {
        entries.append(CopyEntry::From(file));
        if (const std::optional<QString> forbidden = ForbiddenEntry(entries.last(), state)) {
            messages.Show(MsgForbiddenEntry, {*forbidden});
            return false;
        }
    }
    observer.BeginCopy();
    state.BytesCopied = 0;
    bool ok = true;
    for (const CopyEntry &entry : entries) {
        observer.ShowEntry(entry.DisplayText);
        const QString directory = *TargetDirectoryOf(entry.Target, state);
        // The user's data and library directories are places every
        // installation may rely on, but a fresh account may not have them yet.
        if (IsUserPlace(entry.Target))
            QDir().mkpath(directory);
        ok = entry.Compressed ? CopyExpanding(entry, directory, state, messages, observer)
                              : CopyPlain(entry, directory, state, messages, observer);
        if (!ok)
            break;
    }
    observer.EndCopy();
    return ok;
}
