// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "clock/ZoneTable.h"
#include "language/InterfaceLanguage.h"

#include <QString>
#include <QStringList>

// Where the data files (WORLD.BMP, STAEDTE.DAT, SATELLIT.DAT) are read and
// where one the user changed is written.
struct DataPlaces
{
    QStringList Folders; // looked in after the current directory, in this order
    QString Shipped;     // installed: the shipped data folder, never written to; else empty
    QString User;        // installed: the user's data folder, which receives changed files; else empty
};

// Where the program runs from; decided once at start-up, before any window.
struct ProgramPaths
{
    QString StartDirectory; // current directory at start; WORLD.BMP is looked for there
    QString SettingsFile;   // the settings file
    QString HelpFile;       // the help book's index page
    DataPlaces DataFiles;
    QStringList ZoneTables = DefaultZoneTables(); // where the regions of places are found
};

// The user's own folders of an installed program: $XDG_CONFIG_HOME and
// $XDG_DATA_HOME (or their defaults ~/.config and ~/.local/share).
struct UserFolders
{
    QString ConfigHome;
    QString DataHome;
};

// Everything the program's location decides.
struct ProgramLayout
{
    bool Installed = false;
    QString SettingsFile;
    QString HelpFile;
    DataPlaces Data;
};

// The program counts as installed when the folder ORTOLAN_INSTALLED_DATA
// (the install's data folder seen from its program folder, normally
// "../share/ortolan") exists beside its own folder. Then the settings are
// the user's ($XDG_CONFIG_HOME/ortolan/<name>.ini), the data files are
// looked for in the user's data folder $XDG_DATA_HOME/ortolan and then in
// the shipped folder, and the help book is the shipped one. Where the two
// data folders are one (the prefix ~/.local), the user's is its subfolder
// "user", so that a new install never replaces a file the user changed. Otherwise (the build folder, a folder
// the installer made) everything sits beside the program: the settings file
// takes the program's name with ".ini", the data files are looked for there
// after the current directory, and the help book is the folder "help".
ProgramLayout LayoutFor(const QString &programFile, const UserFolders &user);
UserFolders UserFoldersOfThisSession();

// The paths from LayoutFor; in installed mode it also creates the user's
// settings folder, so that the first save of the settings works.
ProgramPaths ProgramPathsFor(const QString &programFile, const QString &currentDirectory);

QString SettingsFileFor(const QString &programFile);
QString HelpFileFor(const QString &programFile);

// The help book of the interface's language: for English the book in the
// folder "en" of the German one (same page names and context table), when
// its index page is there; else the German book `germanIndex`.
QString HelpFileInLanguage(const QString &germanIndex, InterfaceLanguage language);

// The data file `name` from the current directory, else from the first of
// `places.Folders` that holds it (any entry but a folder), as an absolute
// path; empty when none does.
QString FindDataFile(const DataPlaces &places, const QString &name);

// Where the data file `name`, read from `readFrom`, goes when the program
// writes it: back where it was read, except from the shipped folder, whose
// files go to the user's data folder (created when missing). A file that
// was read from nowhere goes to the user's data folder when installed,
// else to the current directory.
QString DataFileToWrite(const DataPlaces &places, const QString &readFrom, const QString &name);
