#include "InstallState.h"

#include <QDir>

QString WithSlash(const QString &dir)
{
    return dir.endsWith(u'/') ? dir : dir + u'/';
}

InstallState InstallState::ForUser(const QString &sourceDir)
{
    InstallState state;
    state.sourceDir = WithSlash(sourceDir);
    state.homeDir = WithSlash(QDir::homePath());
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    state.windowsDir = WithSlash(QDir::isAbsolutePath(dataHome) ? dataHome : state.homeDir + ".local/share");
    state.systemDir = state.homeDir + ".local/lib/";
    return state;
}
