// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installer/InstallMessages.h"
#include "profile/ProfileFile.h"

#include <QList>
#include <QString>
#include <QStringList>

// The program group of an installation lives in the user's desktop menu, as
// the freedesktop desktop menu standard lays it out: a ".directory" file names
// the group, a merge file adds it as a submenu of the applications menu, and
// one ".desktop" entry per item starts the program.
struct XdgPlaces
{
    QString DataHome;       // $XDG_DATA_HOME, default ~/.local/share
    QStringList DataDirs;   // $XDG_DATA_DIRS, default /usr/local/share:/usr/share
    QString ConfigHome;     // $XDG_CONFIG_HOME, default ~/.config
    QStringList ConfigDirs; // $XDG_CONFIG_DIRS, default /etc/xdg
    QString CurrentDesktop; // $XDG_CURRENT_DESKTOP

    static XdgPlaces FromEnvironment();
};

// One item of the group: a program in the target directory.
struct GroupItem
{
    QString Key;   // the program's name in the target directory, as in the script
    QString Path;  // its full path
    QString WorkingDir; // the target directory, where it starts
    QString Title;
    QString Icon;  // empty: no icon
};

// The desktop has a menu for this user: a desktop named by
// XDG_CURRENT_DESKTOP, an applications menu in one of the configuration
// directories, or an applications folder in the data home that can be
// written (every freedesktop launcher reads it, even under a bare window
// manager).
bool DesktopMenuExists(const XdgPlaces &places);

// The names of the groups the menu has already, sorted.
QStringList ExistingGroups(const XdgPlaces &places);

// The items of [GruppenDateien] ("file=title,icon file,icon index") under
// targetDir, in file order. An icon file without '/' lies in targetDir; an
// index without an icon file means the program itself. Fails with message
// 300 on an item name outside the target directory.
bool GroupItemsOf(const QList<ProfileFile::Entry> &groupFiles, const QString &targetDir, QList<GroupItem> &items,
                  MessageSink &messages);

// Writes the group and its items for the user; with an empty group name
// only the items. An item replaces the entry that an earlier installation
// made for the same program, in whatever group. A file that cannot be
// written is passed over; true when the group with every item was written.
bool CreateGroup(const XdgPlaces &places, const QString &groupName, const QList<GroupItem> &items);

// The text of the ".desktop" entry of item.
QByteArray DesktopEntryText(const GroupItem &item);

// File names of the group and its items, with the installer's vendor prefix.
QString GroupFileId(const QString &groupName);
QString ItemFileId(const QString &groupName, const GroupItem &item);
