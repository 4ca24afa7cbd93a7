// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// A folder of one of the installer's places (the target directory, its
// subdirectories, "W" and "S"), entered so that nothing outside the places
// is ever reached: the place itself is taken as the user or the system gave
// it, and every level below it must be a real folder; a level that is a
// symbolic link is refused, wherever it points.
class TargetFolder
{
public:
    enum class Status {
        Opened,
        Linked,   // a level below the place is a symbolic link: LinkedLevel()
        Unusable, // missing, or not a folder that can be opened
    };

    TargetFolder() = default;
    ~TargetFolder();
    TargetFolder(const TargetFolder &) = delete;
    TargetFolder &operator=(const TargetFolder &) = delete;

    // place: a folder path; below: folder names under it separated by '/',
    // or nothing for the place itself.
    Status Open(const QString &place, const QString &below);
    // As Open, after creating the last level of below when it is missing
    // (only the last level: a missing level above it makes the folder
    // Unusable).
    Status Create(const QString &place, const QString &below);

    QString Path() const { return FolderPath; }
    QString LinkedLevel() const { return LinkedPath; }
    int Descriptor() const { return Folder; }

    // An entry of that name lies in the folder: a file, a folder, a link,
    // even a link that points nowhere.
    bool Holds(const QString &name) const;
    // That entry is a folder itself (not a link to one).
    bool HoldsFolder(const QString &name) const;

private:
    Status Walk(const QString &place, const QString &below, bool createLast);
    void Close();

    int Folder = -1;
    QString FolderPath;
    QString LinkedPath;
};
