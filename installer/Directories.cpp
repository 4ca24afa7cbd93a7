#include "installer/Directories.h"

#include "installer/EntryNames.h"

#include <QDir>

bool CreateDirectories(const QStringList &directories, InstallState &state, MessageSink &messages)
{
    state.Subdirectories.clear();
    QDir().mkdir(QDir::cleanPath(state.TargetDir));
    for (QString name : directories) {
        if (name.endsWith(u'/'))
            name.chop(1);
        if (!IsPlainRelativeName(name)) {
            messages.Show(MsgForbiddenEntry, {name});
            return false;
        }
        const QString subdirectory = state.TargetDir + name;
        QDir().mkdir(subdirectory);
        state.Subdirectories.append(WithSlash(subdirectory));
    }
    return true;
}
