#include "locations/StandortListFile.h"

#include "locations/StandortList.h"

#include <QMessageBox>

QString StandortFileName()
{
    return QStringLiteral("STAEDTE.DAT");
}

bool LoadStandortList(StandortList &list, QWidget *parent)
{
    if (list.ReadFile(StandortFileName()))
        return true;
    QMessageBox::critical(parent, QStringLiteral("Fehler"), QStringLiteral("Fehler beim Lesen der Daten"));
    return false;
}

bool SaveStandortList(const StandortList &list, QWidget *parent)
{
    if (list.WriteFile(StandortFileName()))
        return true;
    QMessageBox::critical(parent, QStringLiteral("Fehler"), QStringLiteral("Liste kann nicht gespeichert werden!"));
    return false;
}
