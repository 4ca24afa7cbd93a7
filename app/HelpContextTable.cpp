#include "app/HelpContextTable.h"

#include <QFile>
#include <QRegularExpression>

HelpContextTable HelpContextTable::Load(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return HelpContextTable();
    return Parse(QString::fromUtf8(file.readAll()));
}

HelpContextTable HelpContextTable::Parse(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    HelpContextTable table;
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString &rawLine : lines) {
        const QString line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList parts = line.split(blanks, Qt::SkipEmptyParts);
        bool ok = false;
        const int context = parts.value(0).toInt(&ok);
        if (!ok || parts.size() < 2 || table.Targets.contains(context))
            continue;
        table.Targets.insert(context, parts[1]);
    }
    return table;
}

QString HelpContextTable::Target(int context) const
{
    return Targets.value(context);
}
