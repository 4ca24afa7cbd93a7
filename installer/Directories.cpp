#include "Directories.h"

#include "EntryNames.h"

#include <QDir>

bool CreateDirectories(const QStringList &directories, InstallState &state, MessageSink &messages)
{
    state.subdirectories.clear();
    QDir().mkdir(QDir::cleanPath(state.targetDir));
    for (QString name : directories) {
        if (name.endsWith(u'/'))
            name.chop(1);
        if (!IsPlainRelativeName(name)) {
            messages.Show(MsgForbiddenEntry, {name});
            return false;
        }
        const QString subdirectory = state.targetDir + name;
        QDir().mkdir(subdirectory);
        state.subdirectories.append(WithSlash(subdirectory));
    }
    return true;
}
