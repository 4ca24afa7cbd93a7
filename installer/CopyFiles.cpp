// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/CopyFiles.h"

#include "installer/EntryNames.h"
#include "installer/GzipFile.h"
#include "installer/InstallScript.h"
#include "installer/TargetFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <limits>
#include <vector>

#include <sys/stat.h>

namespace
{
// Also the end test of the loop in CopyPlain: a read that returns less than this is taken as the
// last one.
constexpr qint64 PieceSize = 50000;

// An honest distribution expands to about what it declares; far beyond that
// the data is a bomb that would fill the disk.
constexpr quint64 RunFactor = 16;
// Added on top of the multiple, so a run that declares little or nothing still gets room: 0 bytes
// declared allow 16 MiB, 1 MiB declared allows 32 MiB.
constexpr quint64 RunAllowance = 16 * 1024 * 1024;
// What an expansion always leaves free on the target's file system.
constexpr quint64 FreeMargin = 4 * 1024 * 1024;

// The letter counts anywhere in the field, so "Ja" is a yes as well; an empty or absent field is a
// no.
bool HasYes(const QString &field)
{
    return field.contains(u'J') || field.contains(u'j');
}

// The source permissions go with the file, so programs stay executable.
mode_t ModeOf(const QFile &source)
{
    // Asks the open handle rather than the path, so source must be open when this is called. If
    // the query fails, the copy becomes an ordinary file without execute bits.
    struct stat info {};
    if (::fstat(source.handle(), &info) != 0)
        return 0644;
    // The mask drops the set-user-ID, set-group-ID and sticky bits; only read, write and execute
    // permissions are carried over.
    return info.st_mode & 0777;
}

// The folder of an entry, entered without following a link below its place;
// message 320 for a linked level, failed otherwise (the caller's message).
bool OpenFolder(const TargetPlace &place, TargetFolder &folder, MessageSink &messages, bool &linked)
{
    const TargetFolder::Status status = folder.Open(place.Place, place.Below);
    linked = status == TargetFolder::Status::Linked;
    if (linked)
        messages.Show(MsgLinkedFolder, {folder.LinkedLevel()});
    return status == TargetFolder::Status::Opened;
}

// The caller passes the message because plain and compressed sources report a failed open
// differently.
bool OpenSource(QFile &source, InstallMessage failed, MessageSink &messages)
{
    if (source.open(QIODevice::ReadOnly))
        return true;
    messages.Show(failed);
    return false;
}

// Copies one file piece by piece into a TargetFile and commits it at the end. Each failure shows
// one message and returns false before the commit. An existing file that may not be overwritten
// counts as success.
bool CopyPlain(const CopyEntry &entry, const TargetPlace &place, InstallState &state, MessageSink &messages,
               CopyObserver &observer)
{
    const QString fileName = LastComponent(entry.File);
    TargetFolder folder;
    bool linked = false;
    if (!OpenFolder(place, folder, messages, linked)) {
        // OpenFolder has already shown message 320 for a link; a second message would report the
        // same failure twice.
        if (!linked)
            messages.Show(MsgCreateOutput);
        return false;
    }
    // Stands before the source is opened, so a skipped entry needs no readable source. Its size is
    // not added to BytesCopied either.
    if (!entry.Overwrite && folder.Holds(fileName))
        return true;
    QFile source(state.SourceDir + entry.File);
    if (!OpenSource(source, MsgOpenInput, messages))
        return false;
    TargetFile target(folder);
    if (folder.HoldsFolder(fileName) || !target.Create(fileName)) {
        messages.Show(MsgCreateOutput);
        return false;
    }
    observer.ShowLines(QCoreApplication::translate("CopyFiles", "Kopiere %1").arg(fileName), QString());
    std::vector<char> piece(PieceSize);
    qint64 n = 0;
    // The body runs at least once, so an empty file is still created and committed. 120000 bytes
    // take reads of 50000, 50000 and 20000; exactly 50000 bytes take a second read that returns 0.
    do {
        n = source.read(piece.data(), PieceSize);
        // Must come before the cast below, which would turn -1 into a huge unsigned count.
        if (n < 0) {
            messages.Show(MsgOpenInput);
            return false;
        }
        state.BytesCopied += static_cast<quint64>(n);
        if (target.Device().write(piece.data(), n) != n) {
            messages.Show(MsgWriteOutput);
            return false;
        }
        observer.ProgressMessage(ProgressPercent(state.BytesCopied, state.BytesNeeded));
        observer.DispatchMessages();
    } while (n == PieceSize);
    // The mode is read from the source while it is still open.
    if (!target.Commit(ModeOf(source))) {
        messages.Show(MsgWriteOutput);
        return false;
    }
    return true;
}

// How many bytes the expansion of the next entry may write: what is left
// of the run's allowance, and what the disk holds above its margin.
struct ExpansionLimit
{
    // Bytes is the smaller of the two limits. ByDisk tells which one it was, and so which message
    // CopyExpanding shows; MountPoint is filled only when ByDisk is true.
    quint64 Bytes = 0;
    bool ByDisk = false;
    QString MountPoint;
};

ExpansionLimit LimitFor(const TargetFolder &folder, const InstallState &state, const SpaceQuery &query)
{
    const quint64 declared = state.BytesNeeded;
    // Dividing the maximum first keeps the multiplication and the addition from wrapping round to
    // a small limit. With 10 MiB declared the run may write 16 * 10 + 16 = 176 MiB.
    const quint64 run = declared > (std::numeric_limits<quint64>::max() - RunAllowance) / RunFactor
                            ? std::numeric_limits<quint64>::max()
                            : declared * RunFactor + RunAllowance;
    ExpansionLimit limit;
    // BytesCopied covers the plain files of the run too. Once the allowance is used up the limit
    // is 0, where an unsigned subtraction would wrap.
    limit.Bytes = run > state.BytesCopied ? run - state.BytesCopied : 0;
    // When the query has no answer, the run's allowance alone applies. With 10 MiB available the
    // disk limit is 6 MiB; at or below 4 MiB it is 0.
    if (const std::optional<FileSystemSpace> space = query(folder.Path())) {
        const quint64 disk = space->Available > FreeMargin ? space->Available - FreeMargin : 0;
        if (disk < limit.Bytes)
            limit = {disk, true, space->MountPoint};
    }
    return limit;
}

// Works like CopyPlain, but the target is named by ExpandedName and not by the entry, and the size
// is bounded while it is written. The name is needed first, because both the overwrite check and
// the folder check use it.
bool CopyExpanding(const CopyEntry &entry, const TargetPlace &place, InstallState &state, MessageSink &messages,
                   CopyObserver &observer, const SpaceQuery &query)
{
    const QString sourcePath = state.SourceDir + entry.File;
    const std::optional<QString> expanded = ExpandedName(sourcePath);
    if (!expanded) {
        messages.Show(MsgNotExpanded, {sourcePath});
        return false;
    }
    TargetFolder folder;
    bool linked = false;
    if (!OpenFolder(place, folder, messages, linked)) {
        if (!linked)
            messages.Show(MsgCreateCompressed);
        return false;
    }
    if (!entry.Overwrite && folder.Holds(*expanded))
        return true;
    QFile source(sourcePath);
    if (!OpenSource(source, MsgOpenCompressed, messages))
        return false;
    TargetFile target(folder);
    if (folder.HoldsFolder(*expanded) || !target.Create(*expanded)) {
        messages.Show(MsgCreateCompressed);
        return false;
    }
    observer.ShowLines(QCoreApplication::translate("CopyFiles", "Kopiere %1 ...").arg(LastComponent(entry.File)),
                       QCoreApplication::translate("CopyFiles", "nach %1").arg(*expanded));
    // Taken anew for each entry, since earlier entries have changed both BytesCopied and the free
    // space.
    const ExpansionLimit limit = LimitFor(folder, state, query);
    const ExpandResult result = ExpandGzip(source, target.Device(), limit.Bytes);
    // Added before the status is looked at, so the bytes of a failed expansion count as well.
    state.BytesCopied += result.BytesWritten;
    // A failed expansion leaves nothing behind: the half-written file goes
    // with the target object.
    switch (result.Status) {
    case ExpandStatus::Damaged:
        messages.Show(MsgNotExpanded, {sourcePath});
        return false;
    case ExpandStatus::TooLarge:
        if (limit.ByDisk)
            messages.Show(MsgDiskWouldFill, {sourcePath, limit.MountPoint});
        else
            messages.Show(MsgExpandsTooFar, {sourcePath, QString::number(state.BytesNeeded)});
        return false;
    case ExpandStatus::WriteFailed:
        messages.Show(MsgWriteOutput);
        return false;
    case ExpandStatus::Done:
        break;
    }
    if (!target.Commit(ModeOf(source))) {
        messages.Show(MsgWriteOutput);
        return false;
    }
    observer.ProgressMessage(ProgressPercent(state.BytesCopied, state.BytesNeeded));
    return true;
}

// Compares the whole field, as TargetPlaceOf does; the two must agree on what names a user place,
// or CopyFiles would create the wrong folders.
bool IsUserPlace(const QString &target)
{
    return target.compare(u"S", Qt::CaseInsensitive) == 0 || target.compare(u"W", Qt::CaseInsensitive) == 0;
}

// A name that would place a file outside its directory, or a subdirectory
// the script does not have.
std::optional<QString> ForbiddenEntry(const CopyEntry &entry, const InstallState &state)
{
    // The name is checked before the target. The returned text goes into the message: the bare
    // name for a bad name, "file=target" such as "a.txt=9" when the script has fewer than nine
    // subdirectories.
    if (!IsPlainRelativeName(entry.File))
        return entry.File;
    if (!TargetPlaceOf(entry.Target, state))
        return entry.File + u'=' + entry.Target;
    return std::nullopt;
}
} // namespace

// Missing fields read as empty, so a short line is valid. "3,Handbuch,,J" gives target "3", not
// compressed, overwrite on. There is no quoting: a comma in the display text would shift the
// fields after it.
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

std::optional<TargetPlace> TargetPlaceOf(const QString &target, const InstallState &state)
{
    if (target.compare(u"S", Qt::CaseInsensitive) == 0)
        return TargetPlace {state.SystemDir, QString()};
    if (target.compare(u"W", Qt::CaseInsensitive) == 0)
        return TargetPlace {state.WindowsDir, QString()};
    const quint64 n = LeadingNumber(target);
    if (n == 0)
        return TargetPlace {state.TargetDir, QString()};
    // Checked on the unsigned value, before the cast below could change a very large number.
    if (n > static_cast<quint64>(state.Subdirectories.size()))
        return std::nullopt;
    const QString &subdirectory = state.Subdirectories[static_cast<qsizetype>(n - 1)];
    // Script numbers start at 1, list indexes at 0. Cutting off the target directory relies on
    // each subdirectory starting with it, as CreateDirectories builds them: "/opt/app/doc/" under
    // "/opt/app/" leaves "doc/".
    return TargetPlace {state.TargetDir, subdirectory.mid(state.TargetDir.size())};
}

bool CopyFiles(const QList<ProfileFile::Entry> &files, InstallState &state, MessageSink &messages,
               CopyObserver &observer, const SpaceQuery &query)
{
    QList<CopyEntry> entries;
    for (const ProfileFile::Entry &file : files) {
        entries.append(CopyEntry::From(file));
        if (const std::optional<QString> forbidden = ForbiddenEntry(entries.last(), state)) {
            messages.Show(MsgForbiddenEntry, {*forbidden});
            return false;
        }
    }
    // Reached only when every entry passed the checks, so a refused script calls neither BeginCopy
    // nor EndCopy.
    observer.BeginCopy();
    state.BytesCopied = 0;
    bool ok = true;
    for (const CopyEntry &entry : entries) {
        observer.ShowEntry(entry.DisplayText);
        // Has a value here, because ForbiddenEntry has already refused each target without a
        // place.
        const TargetPlace place = *TargetPlaceOf(entry.Target, state);
        // The user's data and library directories are places every
        // installation may rely on, but a fresh account may not have them yet.
        if (IsUserPlace(entry.Target))
            QDir().mkpath(place.Place);
        ok = entry.Compressed ? CopyExpanding(entry, place, state, messages, observer, query)
                              : CopyPlain(entry, place, state, messages, observer);
        if (!ok)
            break;
    }
    // Runs after a failed entry too, so each BeginCopy is matched.
    observer.EndCopy();
    return ok;
}
