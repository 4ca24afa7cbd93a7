/*
 * Fills a dialog's size, font and controls from a tab-separated resource, passing over empty
 * lines, '#' lines and lines with too few fields.
 */
#include "installer/DialogTemplate.h"

#include <QFile>
#include <QStringList>

bool DialogTemplate::Load(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool haveDialog = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList fields = line.split(u'\t');
        if (fields[0] == u"DIALOG" && fields.size() >= 5) {
            size = QSize(fields[1].toInt(), fields[2].toInt());
            font = fields[3];
            pointSize = fields[4].toInt();
            haveDialog = true;
        } else if (fields.size() >= 7) {
            controls.append({fields[0], fields[1].toInt(),
                             QRect(fields[2].toInt(), fields[3].toInt(), fields[4].toInt(), fields[5].toInt()),
                             fields[6]});
        }
    }
    // A DIALOG line with fewer than five fields does not count, so this can be false although
    // controls were already added.
    return haveDialog;
}
