// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StringTable.h"

#include "app/CommandTable.h"

#include <QMap>

namespace
{
const QMap<int, QString> &Strings()
{
    static const QMap<int, QString> strings = {
        {1, QStringLiteral("Ortolan 1.0 - Sonne, Mond, Sterne und Satelliten für Ihren Standort")},
        {1000, QStringLiteral("Befehle für Dateioperationen (Speichern, Drucken etc)")},
        {1001, QStringLiteral("Funktionen zum Zugriff auf die Zwischenablage")},
        {1002, QStringLiteral("Befehle zum festlegen oder auswählen eines Standortes")},
        {1003, QStringLiteral("Liste mit Auf-/Untergangszeiten berechnen, Himmel laufend "
                              "anzeigen etc.")},
        {1004, QStringLiteral("Nachrichten-Satellitenpositionen berechnen")},
        {1005, QStringLiteral("Diverse Programmeinstellungen festlegen")},
        {1006, QStringLiteral("Fenstermanipulationen und Wahl des aktiven Fensters")},
        {1007, QStringLiteral("Aufruf der Hilfestellung")},
    };
    return strings;
}
} // namespace

QString LoadString(int id)
{
    if (const CommandFacts *command = FindCommand(id))
        return HintText(*command);
    return Strings().value(id);
}
