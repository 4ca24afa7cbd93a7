#include "app/ProgramPaths.h"

#include <QFileInfo>

QString StartDirectory;
QString SettingsFile;
QString HelpFile;

QString SettingsFileFor(const QString &programFile)
{
    const QFileInfo info(programFile);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? name.left(dot) : name;
    return info.absolutePath() + QLatin1Char('/') + base + QStringLiteral(".ini");
}

QString HelpFileFor(const QString &programFile)
{
    return QFileInfo(programFile).absolutePath() + QStringLiteral("/help/index.html");
}

void SetProgramPaths(const QString &programFile, const QString &currentDirectory)
{
    StartDirectory = currentDirectory;
    SettingsFile = SettingsFileFor(programFile);
    HelpFile = HelpFileFor(programFile);
}
