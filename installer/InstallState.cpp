// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/InstallState.h"

#include <QDir>

QString WithSlash(const QString &dir)
{
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

InstallState InstallState::ForUser(const QString &sourceDir)
{
    InstallState state;
    state.SourceDir = WithSlash(sourceDir);
    state.HomeDir = WithSlash(QDir::homePath());
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // An unset, empty or relative XDG_DATA_HOME falls back to the home directory, so HomeDir must
    // be set first. Its trailing slash lets the parts simply be joined: "/home/user/" gives
    // "/home/user/.local/share/".
    state.WindowsDir = WithSlash(QDir::isAbsolutePath(dataHome) ? dataHome : state.HomeDir + ".local/share");
    state.SystemDir = state.HomeDir + ".local/lib/";
    return state;
}
