#include "locations/StandortListFile.h"

#include "locations/StandortList.h"

#include "platform/MessageBox.h"

namespace
{
// Looked for in the program's current directory.
QString StandortFileName()
{
    return QStringLiteral("STAEDTE.DAT");
}
}

bool LoadStandortList(StandortList &list, QWidget *parent)
{
    if (list.ReadFile(StandortFileName()))
        return true;
    ShowMessage(parent, QStringLiteral("Fehler beim Lesen der Daten"), QStringLiteral("Fehler"), MessageButtons::Ok,
        MessageIcon::Stop);
    return false;
}

bool SaveStandortList(const StandortList &list, QWidget *parent)
{
    if (list.WriteFile(StandortFileName()))
        return true;
    ShowMessage(parent, QStringLiteral("Liste kann nicht gespeichert werden!"), QStringLiteral("Fehler"),
        MessageButtons::Ok, MessageIcon::Stop);
    return false;
}
