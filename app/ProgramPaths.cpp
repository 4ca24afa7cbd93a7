// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
// Turns the path of the running program into the places of its settings, help and data files, then
// picks among those places the file to read or write. LayoutFor makes the one basic decision,
// installed or not, and ProgramPathsFor feeds it the session's folders and passes the result on.
// FindDataFile and DataFileToWrite later work from the DataPlaces made here, whose empty Shipped
// and User stand for a program that is not installed.
const QString ProductFolder = QStringLiteral("ortolan");
const QString OwnFilesFolder = QStringLiteral("user");

QString FolderOf(const QString &programFile)
{
    return QFileInfo(programFile).absolutePath();
}

QString ShippedDataFolderFor(const QString &programFile)
{
    // Cleaning works on the text alone and folds the "..": with "../share/ortolan", a program in
    // /usr/bin gives /usr/share/ortolan.
    return QDir::cleanPath(FolderOf(programFile) + QLatin1Char('/') + QStringLiteral(ORTOLAN_INSTALLED_DATA));
}

QString BaseName(const QString &programFile)
{
    const QString name = QFileInfo(programFile).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // Only the last suffix goes, so "a.b.exe" gives "a.b"; a name whose only dot comes first, such
    // as ".tool", stays whole instead of becoming empty.
    return dot > 0 ? name.left(dot) : name;
}

bool SameFolder(const QString &a, const QString &b)
{
    // Compares cleaned path texts, so it also works for folders that do not exist yet, but does
    // not see through symbolic links.
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

// $XDG_DATA_HOME/ortolan, except where that is the shipped folder itself (an
// install for one user with the prefix ~/.local): the next install would
// replace the files the user changed there, so they go to its subfolder
// "user", which no install has a file in.
QString UserDataFolder(const QString &dataHome, const QString &shipped)
{
    const QString folder = dataHome + QLatin1Char('/') + ProductFolder;
    // The canonical paths catch a folder reached through a symbolic link. They are empty for a
    // missing entry, so `shipped` must exist, which LayoutFor has checked before it calls this.
    const bool same = SameFolder(folder, shipped)
                      || QFileInfo(folder).canonicalFilePath() == QFileInfo(shipped).canonicalFilePath();
    return same ? shipped + QLatin1Char('/') + OwnFilesFolder : folder;
}
} // namespace

QString SettingsFileFor(const QString &programFile)
{
    return FolderOf(programFile) + QLatin1Char('/') + BaseName(programFile) + QStringLiteral(".ini");
}

QString HelpFileFor(const QString &programFile)
{
    return FolderOf(programFile) + QStringLiteral("/help/index.html");
}

ProgramLayout LayoutFor(const QString &programFile, const UserFolders &user)
{
    ProgramLayout layout;
    const QString shipped = ShippedDataFolderFor(programFile);
    // A plain file of that name does not count as installed.
    layout.Installed = QFileInfo(shipped).isDir();
    if (!layout.Installed) {
        layout.SettingsFile = SettingsFileFor(programFile);
        layout.HelpFile = HelpFileFor(programFile);
        layout.Data.Folders = {FolderOf(programFile)};
        return layout;
    }
    layout.SettingsFile = user.ConfigHome + QLatin1Char('/') + ProductFolder + QLatin1Char('/')
                          + BaseName(programFile) + QStringLiteral(".ini");
    layout.HelpFile = shipped + QStringLiteral("/help/index.html");
    layout.Data.User = UserDataFolder(user.DataHome, shipped);
    layout.Data.Shipped = shipped;
    // The user's folder comes first, so a changed copy there hides the shipped file of the same
    // name.
    layout.Data.Folders = {layout.Data.User, shipped};
    return layout;
}

UserFolders UserFoldersOfThisSession()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)};
}

ProgramPaths ProgramPathsFor(const QString &programFile, const QString &currentDirectory)
{
    const ProgramLayout layout = LayoutFor(programFile, UserFoldersOfThisSession());
    if (layout.Installed)
        QDir().mkpath(QFileInfo(layout.SettingsFile).absolutePath());
    return {currentDirectory, layout.SettingsFile, layout.HelpFile, layout.Data};
}

QString FindDataFile(const DataPlaces &places, const QString &name)
{
    // Any entry but a folder counts, so that a reader refuses a pipe or a
    // device of that name with its own message instead of the program
    // quietly taking another file.
    QStringList folders = {QDir::currentPath()};
    // The current directory is the one at the time of this call, not the StartDirectory kept in
    // ProgramPaths.
    folders += places.Folders;
    for (const QString &folder : folders) {
        const QFileInfo entry(QDir(folder).filePath(name));
        if (entry.exists() && !entry.isDir())
            return entry.absoluteFilePath();
    }
    return QString();
}

QString DataFileToWrite(const DataPlaces &places, const QString &readFrom, const QString &name)
{
    // Only the file's immediate folder is compared. A file in the shipped folder's subfolder
    // "user" therefore does not count as shipped and is written back in place.
    const bool fromShipped = !places.Shipped.isEmpty() && !readFrom.isEmpty()
                             && SameFolder(QFileInfo(readFrom).absolutePath(), places.Shipped);
    if (!readFrom.isEmpty() && !fromShipped)
        return readFrom;
    if (places.User.isEmpty())
        return QFileInfo(name).absoluteFilePath();
    QDir().mkpath(places.User);
    return QDir(places.User).filePath(name);
}

QString HelpFileInLanguage(const QString &germanIndex, InterfaceLanguage language)
{
    if (language != InterfaceLanguage::English)
        return germanIndex;
    const QFileInfo german(germanIndex);
    const QString english = german.absolutePath() + QStringLiteral("/en/") + german.fileName();
    return QFileInfo(english).isFile() ? english : germanIndex;
}
