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

QString CutListText()
{
    return QStringLiteral("STAEDTE.DAT enthält mehr als %1 Orte. Nur die ersten %1 werden gezeigt; "
                          "Änderungen werden nicht gespeichert, damit die Datei vollständig bleibt.")
        .arg(StandortList::MaxEntries);
}
}

bool LoadStandortList(StandortList &list, QWidget *parent)
{
    if (list.ReadFile(StandortFileName())) {
        if (list.WasCut())
            ShowMessage(parent, CutListText(), QStringLiteral("Information"), MessageButtons::Ok,
                MessageIcon::Information);
        return true;
    }
    ShowMessage(parent, QStringLiteral("Fehler beim Lesen der Daten"), QStringLiteral("Fehler"), MessageButtons::Ok,
        MessageIcon::Stop);
    return false;
}

bool SaveStandortList(const StandortList &list, QWidget *parent)
{
    // The user was told at loading that a cut list is not saved.
    if (list.WasCut())
        return false;
    if (list.WriteFile(StandortFileName()))
        return true;
    ShowMessage(parent, QStringLiteral("Liste kann nicht gespeichert werden!"), QStringLiteral("Fehler"),
        MessageButtons::Ok, MessageIcon::Stop);
    return false;
}
