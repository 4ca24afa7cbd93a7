// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ProgramPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

QString StartDirectory;
QString SettingsFile;
QString HelpFile;
DataPlaces DataFiles;

namespace
{
const QString ProductFolder = QStringLiteral("ortolan");

QString FolderOf(const QString &programFile)
{
    return QFileInfo(programFile).absolutePath();
}

QString ShippedDataFolderFor(const QString &programFile)
{
    return QDir::cleanPath(FolderOf(programFile) + QLatin1Char('/') + QStringLiteral(ORTOLAN_INSTALLED_DATA));
}

QString BaseName(const QString &programFile)
{
    const QString name = QFileInfo(programFile).fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? name.left(dot) : name;
}

bool SameFolder(const QString &a, const QString &b)
{
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) == QDir::cleanPath(QFileInfo(b).absoluteFilePath());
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
    layout.Data.User = user.DataHome + QLatin1Char('/') + ProductFolder;
    layout.Data.Shipped = shipped;
    layout.Data.Folders = {layout.Data.User, shipped};
    return layout;
}

UserFolders UserFoldersOfThisSession()
{
    return {QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation),
        QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)};
}

void SetProgramPaths(const QString &programFile, const QString &currentDirectory)
{
    const ProgramLayout layout = LayoutFor(programFile, UserFoldersOfThisSession());
    StartDirectory = currentDirectory;
    SettingsFile = layout.SettingsFile;
    HelpFile = layout.HelpFile;
    DataFiles = layout.Data;
    if (layout.Installed)
        QDir().mkpath(QFileInfo(SettingsFile).absolutePath());
}

QString FindDataFile(const QString &name)
{
    // Any entry but a folder counts, so that a reader refuses a pipe or a
    // device of that name with its own message instead of the program
    // quietly taking another file.
    QStringList places = {QDir::currentPath()};
    places += DataFiles.Folders;
    for (const QString &folder : places) {
        const QFileInfo entry(QDir(folder).filePath(name));
        if (entry.exists() && !entry.isDir())
            return entry.absoluteFilePath();
    }
    return QString();
}

QString DataFileToWrite(const QString &readFrom, const QString &name)
{
    const bool fromShipped = !DataFiles.Shipped.isEmpty() && !readFrom.isEmpty()
                             && SameFolder(QFileInfo(readFrom).absolutePath(), DataFiles.Shipped);
    if (!readFrom.isEmpty() && !fromShipped)
        return readFrom;
    if (DataFiles.User.isEmpty())
        return QFileInfo(name).absoluteFilePath();
    QDir().mkpath(DataFiles.User);
    return QDir(DataFiles.User).filePath(name);
}
