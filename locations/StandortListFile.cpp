// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "locations/StandortListFile.h"

#include "locations/StandortList.h"

#include "app/ProgramPaths.h"
#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QDir>

namespace
{
// Finds the list file, has StandortList read or write it, and turns failures into message boxes.
// Loading leaves the path in the list, and saving hands it to DataFileToWrite, so a list is loaded
// before it is saved. The cut mark set at loading also decides whether saving goes ahead.
const QString StandortFileName = QStringLiteral("STAEDTE.DAT");

QString Translated(const char *text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks, else the lookup finds nothing
    // and the German source text is returned.
    return QCoreApplication::translate("StandortListFile", text);
}

QString CutListText()
{
    // The text holds %1 twice, and the single arg() fills both places with 32767.
    return Translated(QT_TRANSLATE_NOOP("StandortListFile",
                          "STAEDTE.DAT enthält mehr als %1 Orte. Nur die ersten %1 werden gezeigt; "
                          "Änderungen werden nicht gespeichert, damit die Datei vollständig bleibt."))
        .arg(StandortList::MaxEntries);
}

// The box's text with the file it is about on a line of its own.
void ShowFileError(QWidget *parent, const QString &text, const QString &path)
{
    ShowMessage(parent, text + QLatin1Char('\n') + QDir::toNativeSeparators(path), Translated(QT_TRANSLATE_NOOP("StandortListFile", "Fehler")),
        MessageButtons::Ok, MessageIcon::Stop);
}
} // namespace

bool LoadStandortList(StandortList &list, const DataPlaces &places, QWidget *parent)
{
    const QString path = FindDataFile(places, StandortFileName);
    // A file that is not found skips ReadFile and leaves the list as it was, while a failed read
    // empties it.
    if (!path.isEmpty() && list.ReadFile(path)) {
        if (list.WasCut())
            ShowMessage(parent, CutListText(), Translated(QT_TRANSLATE_NOOP("StandortListFile", "Information")), MessageButtons::Ok,
                MessageIcon::Information);
        return true;
    }
    ShowFileError(parent, Translated(QT_TRANSLATE_NOOP("StandortListFile", "Fehler beim Lesen der Daten")), path.isEmpty() ? StandortFileName : path);
    return false;
}

bool SaveStandortList(const StandortList &list, const DataPlaces &places, QWidget *parent)
{
    // The user was told at loading that a cut list is not saved.
    if (list.WasCut())
        return false;
    const QString path = DataFileToWrite(places, list.FileName(), StandortFileName);
    if (list.WriteFile(path))
        return true;
    ShowFileError(parent, Translated(QT_TRANSLATE_NOOP("StandortListFile", "Liste kann nicht gespeichert werden!")), path);
    return false;
}
