// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/DesktopMenu.h"

#include "installer/EntryNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QXmlStreamReader>

#include <unistd.h>

namespace
{
// Starts the name of each group and item file made here. WriteItem looks for earlier entries by
// it, so files under another prefix would no longer be found and replaced.
const QString Vendor = QStringLiteral("install-");

// A relative path counts as unset, and so does an empty value, since neither is absolute.
QString EnvironmentDir(const char *name, const QString &fallback)
{
    const QString value = qEnvironmentVariable(name);
    return QDir::isAbsolutePath(value) ? value : fallback;
}

// Relative parts are dropped one by one, and the fallback applies only if nothing is left:
// "/a:b:/c" gives "/a" and "/c".
QStringList EnvironmentDirs(const char *name, const QStringList &fallback)
{
    QStringList dirs;
    for (const QString &dir : qEnvironmentVariable(name).split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(dir))
            dirs.append(dir);
    }
    return dirs.isEmpty() ? fallback : dirs;
}

// The value escapes of desktop entry files.
QString EscapedValue(const QString &value)
{
    QString escaped;
    for (const QChar c : value) {
        if (c == u'\\')
            escaped += QStringLiteral("\\\\");
        else if (c == u'\n')
            escaped += QStringLiteral("\\n");
        else if (c == u'\t')
            escaped += QStringLiteral("\\t");
        else if (c == u'\r')
            escaped += QStringLiteral("\\r");
        else
            escaped += c;
    }
    // Only the first space needs the escape, as readers strip blanks at the start of a value;
    // spaces further on stay as they are.
    if (escaped.startsWith(u' '))
        escaped.replace(0, 1, QStringLiteral("\\s"));
    return escaped;
}

// A program path as one quoted Exec argument: inside the quotes '"', '`',
// '$' and '\' take a backslash, and '%' is doubled so that it is no field code.
QString QuotedExec(const QString &path)
{
    // This is the inner of two layers: DesktopEntryText passes the result through EscapedValue,
    // which doubles the backslashes added here.
    QString quoted = QStringLiteral("\"");
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    return quoted + u'"';
}

// Keeps ASCII letters, digits, '-' and '_' and turns everything else into '_', including '/' and
// '.', so the result is always a single file name part: "bin/prog.sh" becomes "bin_prog_sh".
QString Slug(const QString &name)
{
    QString slug;
    for (const QChar c : name)
        slug += (c.isLetterOrNumber() && c.unicode() < 128) || c == u'-' || c == u'_' ? c : QChar(u'_');
    return slug;
}

QString DirectoryName(const QString &directoryFile)
{
    ProfileFile profile;
    ProfileFile::Load(directoryFile, profile);
    return profile.Value(QStringLiteral("Desktop Entry"), QStringLiteral("Name"));
}

// Every ".directory" file the menu knows, data home first.
QList<QFileInfo> DirectoryFiles(const XdgPlaces &places)
{
    // The order matters to DirectoryFileFor, which takes the first match: a group file in the
    // user's data home wins over one of the same name in the system directories.
    QList<QFileInfo> files;
    for (const QString &dir : QStringList(places.DataHome) + places.DataDirs)
        files += QDir(dir + QStringLiteral("/desktop-directories")).entryInfoList({QStringLiteral("*.directory")},
                                                                                   QDir::Files, QDir::Name);
    return files;
}

// The ".directory" file of an existing group of that name, or ours.
QString DirectoryFileFor(const XdgPlaces &places, const QString &groupName, bool &exists)
{
    for (const QFileInfo &file : DirectoryFiles(places)) {
        if (DirectoryName(file.filePath()) == groupName) {
            exists = true;
            return file.fileName();
        }
    }
    // The name is derived from the group name alone, so CreateGroup writes the new file under the
    // name a later lookup will find.
    exists = false;
    return GroupFileId(groupName) + QStringLiteral(".directory");
}

// Reads back the entries of a merge file so that CreateGroup can keep them. A file that is not
// there gives an empty list, the normal case for a new group.
QStringList IncludedFiles(const QString &mergeFile)
{
    QStringList files;
    QFile file(mergeFile);
    if (!file.open(QIODevice::ReadOnly))
        return files;
    QXmlStreamReader xml(&file);
    // A parse error also makes atEnd() true, so a damaged file ends the loop and the names
    // gathered up to there are kept.
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"Filename")
            files.append(xml.readElementText());
    }
    return files;
}

QString XmlEscaped(const QString &text)
{
    return text.toHtmlEscaped();
}

// Each text is put into its own line with a single placeholder before it is appended. Chained
// arg() calls over the whole text could take a "%1" inside a group name for a placeholder.
QByteArray MergeFileText(const QString &groupName, const QString &directoryFile, const QStringList &entries)
{
    QString text = QStringLiteral(
        "<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\"\n"
        " \"http://www.freedesktop.org/standards/menu-spec/menu-1.0.dtd\">\n"
        "<Menu>\n"
        "  <Name>Applications</Name>\n"
        "  <Menu>\n");
    text += QStringLiteral("    <Name>%1</Name>\n").arg(XmlEscaped(groupName));
    text += QStringLiteral("    <Directory>%1</Directory>\n").arg(XmlEscaped(directoryFile));
    text += QStringLiteral("    <Include>\n");
    for (const QString &entry : entries)
        text += QStringLiteral("      <Filename>%1</Filename>\n").arg(XmlEscaped(entry));
    text += QStringLiteral("    </Include>\n  </Menu>\n</Menu>\n");
    return text.toUtf8();
}

// The folder exists and takes new files, or the nearest folder above it
// that exists would take it.
bool CanBeWritten(const QString &folder)
{
    // Removes a trailing slash, without which path() would return the same folder instead of the
    // one above.
    QString dir = QDir::cleanPath(folder);
    // Climbs to the first level that exists. A dangling link does not exist but ends the climb as
    // well; it is no folder, so the answer is then false.
    while (!QFileInfo::exists(dir) && !QFileInfo(dir).isSymLink() && dir != u"/")
        dir = QFileInfo(dir).path();
    const QFileInfo info(dir);
    // Making an entry in a folder takes both write and search permission.
    return info.isDir() && ::access(QFile::encodeName(dir).constData(), W_OK | X_OK) == 0;
}

// QSaveFile writes to a temporary file and puts it in place on commit, so a failed write leaves an
// existing file as it was. The result of mkpath is not needed: without the folder, open fails.
bool WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size() && file.commit();
}

// Writes the item's entry under `id` and removes the entries that an
// earlier installation made for the same program under another group (or
// none), so that a program stands in the menu once.
bool WriteItem(const QString &applications, const QString &id, const GroupItem &item)
{
    const QByteArray text = DesktopEntryText(item);
    // Takes the whole "Exec=" line. The first match is the real one, because EscapedValue leaves
    // no line break in the title that stands before it.
    const QByteArray exec = text.mid(text.indexOf("\nExec=") + 1).split('\n').value(0);
    for (const QFileInfo &earlier : QDir(applications).entryInfoList({Vendor + QStringLiteral("*.desktop")}, QDir::Files)) {
        // The entry of the same id is replaced by the write below and needs no removal. Links are
        // left alone.
        if (earlier.fileName() == id || earlier.isSymLink())
            continue;
        QFile file(earlier.filePath());
        // Whole lines are compared, and the path ends in a quote, so "/opt/a" does not match
        // "/opt/ab". The same program in another target directory has another path and keeps its
        // entry.
        if (file.open(QIODevice::ReadOnly) && file.readAll().split('\n').contains(exec))
            QFile::remove(earlier.filePath());
    }
    return WriteFile(applications + id, text);
}
} // namespace

XdgPlaces XdgPlaces::FromEnvironment()
{
    const QString home = QDir::homePath();
    XdgPlaces places;
    places.DataHome = EnvironmentDir("XDG_DATA_HOME", home + QStringLiteral("/.local/share"));
    places.DataDirs = EnvironmentDirs("XDG_DATA_DIRS", {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
    places.ConfigHome = EnvironmentDir("XDG_CONFIG_HOME", home + QStringLiteral("/.config"));
    places.ConfigDirs = EnvironmentDirs("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
    places.CurrentDesktop = qEnvironmentVariable("XDG_CURRENT_DESKTOP");
    return places;
}

bool DesktopMenuExists(const XdgPlaces &places)
{
    // The cheap tests come first; the configuration directories are searched only if neither
    // holds.
    if (!places.CurrentDesktop.isEmpty() || CanBeWritten(places.DataHome + QStringLiteral("/applications")))
        return true;
    for (const QString &dir : QStringList(places.ConfigHome) + places.ConfigDirs) {
        // The pattern also accepts menus with a prefix before "applications.menu", as several
        // desktops name theirs.
        if (!QDir(dir + QStringLiteral("/menus")).entryList({QStringLiteral("*applications.menu")}, QDir::Files).isEmpty())
            return true;
    }
    return false;
}

QStringList ExistingGroups(const XdgPlaces &places)
{
    QStringList groups;
    for (const QFileInfo &file : DirectoryFiles(places)) {
        const QString name = DirectoryName(file.filePath());
        // Duplicates are dropped by exact spelling, while the sort ignores case: "Spiele" and
        // "spiele" both stay in the list.
        if (!name.isEmpty() && !groups.contains(name))
            groups.append(name);
    }
    groups.sort(Qt::CaseInsensitive);
    return groups;
}

bool GroupItemsOf(const QList<ProfileFile::Entry> &groupFiles, const QString &targetDir, QList<GroupItem> &items,
                  MessageSink &messages)
{
    items.clear();
    for (const ProfileFile::Entry &entry : groupFiles) {
        // Checked before the key is joined to targetDir. On a refusal, items holds the entries
        // that came before the bad one.
        if (!IsPlainRelativeName(entry.Key)) {
            messages.Show(MsgForbiddenEntry, {entry.Key});
            return false;
        }
        const QStringList fields = entry.Value.split(u',');
        const auto field = [&](qsizetype i) { return i < fields.size() ? fields[i].trimmed() : QString(); };
        GroupItem item;
        item.Key = entry.Key;
        // Joined without a separator, so targetDir has to end in '/'.
        item.Path = targetDir + entry.Key;
        item.WorkingDir = QDir::cleanPath(targetDir);
        item.Title = field(0);
        const QString iconFile = field(1);
        // A '/' anywhere makes the icon file a path used as it stands. For the index only its
        // presence counts, so "0" selects the program's own icon just as "3" does.
        if (!iconFile.isEmpty())
            item.Icon = iconFile.contains(u'/') ? iconFile : targetDir + iconFile;
        else if (!field(2).isEmpty())
            item.Icon = item.Path;
        items.append(item);
    }
    return true;
}

QString GroupFileId(const QString &groupName)
{
    return Vendor + Slug(groupName);
}

// The group is part of the name, so one program has different ids in different groups: "bin/prog"
// is "install-Spiele-bin_prog.desktop" in "Spiele" and "install-bin_prog.desktop" without a group.
// That is why WriteItem searches for the Exec line and not the id.
QString ItemFileId(const QString &groupName, const GroupItem &item)
{
    const QString prefix = groupName.isEmpty() ? Vendor : GroupFileId(groupName) + u'-';
    return prefix + Slug(item.Key) + QStringLiteral(".desktop");
}

QByteArray DesktopEntryText(const GroupItem &item)
{
    QString text = QStringLiteral("[Desktop Entry]\nType=Application\nVersion=1.0\n");
    text += QStringLiteral("Name=%1\n").arg(EscapedValue(item.Title.isEmpty() ? LastComponent(item.Key) : item.Title));
    // Quoting must come before escaping, since a reader undoes them in the reverse order. A '$' in
    // the path becomes "\$" by the first step and "\\$" in the file.
    text += QStringLiteral("Exec=%1\n").arg(EscapedValue(QuotedExec(item.Path)));
    text += QStringLiteral("Path=%1\n").arg(EscapedValue(item.WorkingDir));
    if (!item.Icon.isEmpty())
        text += QStringLiteral("Icon=%1\n").arg(EscapedValue(item.Icon));
    text += QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}

bool CreateGroup(const XdgPlaces &places, const QString &groupName, const QList<GroupItem> &items)
{
    const QString applications = places.DataHome + QStringLiteral("/applications/");
    // Without a group name the items stand in the menu on their own, where
    // the desktop puts programs of no group.
    if (groupName.isEmpty()) {
        // The results are not collected: with no group written, the answer is false in any case.
        for (const GroupItem &item : items)
            WriteItem(applications, ItemFileId(groupName, item), item);
        return false;
    }
    bool groupExists = false;
    const QString directoryFile = DirectoryFileFor(places, groupName, groupExists);
    bool written = true;
    // A group that exists already keeps its ".directory" file, which may belong to the system; the
    // merge file then just refers to it by name.
    if (!groupExists) {
        const QString text = QStringLiteral("[Desktop Entry]\nType=Directory\nName=%1\n").arg(EscapedValue(groupName));
        written = WriteFile(places.DataHome + QStringLiteral("/desktop-directories/") + directoryFile, text.toUtf8());
    }
    const QString mergeFile = places.ConfigHome + QStringLiteral("/menus/applications-merged/")
                              + GroupFileId(groupName) + QStringLiteral(".menu");
    // Starting from the entries already listed lets a second installation add to the group instead
    // of replacing its contents.
    QStringList entries = IncludedFiles(mergeFile);
    for (const GroupItem &item : items) {
        const QString id = ItemFileId(groupName, item);
        // WriteItem stands to the left of && so that it still runs after an earlier item has
        // failed.
        written = WriteItem(applications, id, item) && written;
        if (!entries.contains(id))
            entries.append(id);
    }
    // Written last and, by the same order around &&, even if an item failed; the result is true
    // only if everything was written.
    return WriteFile(mergeFile, MergeFileText(groupName, directoryFile, entries)) && written;
}
