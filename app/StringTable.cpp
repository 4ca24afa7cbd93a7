// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StringTable.h"

#include "app/CommandTable.h"

#include <QCoreApplication>
#include <QMap>

namespace
{
// Finds a display text by its number. LoadString asks the command table first and this map only
// when no command has the id, so a command's hint wins over an entry with the same number. The map
// holds the source texts; they are translated at each lookup, not when the map is built.
const QMap<int, const char *> &Strings()
{
    static const QMap<int, const char *> strings = {
        {1, QT_TRANSLATE_NOOP("StringTable", "Ortolan 1.0 - Sonne, Mond, Sterne und Satelliten für Ihren Standort")},
        {1000, QT_TRANSLATE_NOOP("StringTable", "Befehle für Dateioperationen (Speichern, Drucken etc)")},
        {1001, QT_TRANSLATE_NOOP("StringTable", "Funktionen zum Zugriff auf die Zwischenablage")},
        {1002, QT_TRANSLATE_NOOP("StringTable", "Befehle zum festlegen oder auswählen eines Standortes")},
        {1003, QT_TRANSLATE_NOOP("StringTable", "Liste mit Auf-/Untergangszeiten berechnen, Himmel laufend "
                              "anzeigen etc.")},
        {1004, QT_TRANSLATE_NOOP("StringTable", "Nachrichten-Satellitenpositionen berechnen")},
        {1005, QT_TRANSLATE_NOOP("StringTable", "Diverse Programmeinstellungen festlegen")},
        {1006, QT_TRANSLATE_NOOP("StringTable", "Fenstermanipulationen und Wahl des aktiven Fensters")},
        {1007, QT_TRANSLATE_NOOP("StringTable", "Aufruf der Hilfestellung")},
    };
    return strings;
}
} // namespace

QString LoadString(int id)
{
    if (const CommandFacts *command = FindCommand(id))
        return HintText(*command);
    // An id that is not in the map gives a null pointer, which becomes an empty string. The
    // context passed to translate must stay the one used in QT_TRANSLATE_NOOP, or the translation
    // is not found.
    const char *text = Strings().value(id);
    return text ? QCoreApplication::translate("StringTable", text) : QString();
}
