#include "StringTable.h"

#include <QMap>

namespace
{
const QMap<int, QString> &Strings()
{
    static const QMap<int, QString> strings = {
        {1, QStringLiteral("Ortolan 1.0 - Sonne, Mond, Sterne und Satelliten für Ihren Standort")},
        {201, QStringLiteral("Inhalt des aktiven Fensters drucken")},
        {202, QStringLiteral("Auswahl/Installation eines Druckers")},
        {204, QStringLiteral("Standort aus einer Liste wählen oder einfügen")},
        {205, QStringLiteral("Momentan gewählter Ort wird auf einer Weltkarte gezeigt")},
        {206, QStringLiteral("Zeigt Kalender für ein beliebiges Datum")},
        {210, QStringLiteral("Berechnen einer Liste mit Auf-/Untergangszeiten von Sonne, Mond...")},
        {211, QStringLiteral("Grafische Anzeige des Himmels")},
        {212, QStringLiteral("Ort aus Weltkarte wählen und  Himmel anzeigen")},
        {213, QStringLiteral("Himmel für Standardkoordinaten anzeigen und laufend aktualisieren")},
        {230, QStringLiteral("Liste mit Positionsdaten bestimmter Satelliten berechnen")},
        {231, QStringLiteral("Ort aus Weltkarte wählen, und für diesen die Sichtbarkeit eines "
                             "Satelliten zeigen")},
        {232, QStringLiteral("Satellit aus einer Liste wählen und Daten berechnen")},
        {260, QStringLiteral("Programmeinstellungen")},
        {261, QStringLiteral("Gradnetz für Weltkarte aus/ein")},
        {270, QStringLiteral("Hier erreichen Sie den Hilfe-Index von Ortolan")},
        {272, QStringLiteral("Bedienungsanleitung für das Hilfesystem aufrufen")},
        {275, QStringLiteral("Programm- und Systeminformation")},
        {280, QStringLiteral("Speedbar horizontal annordnen")},
        {281, QStringLiteral("Speedbar rechts anordnen")},
        {282, QStringLiteral("Speedbar links anordnen")},
        {1000, QStringLiteral("Befehle für Dateioperationen (Speichern, Drucken etc)")},
        {1001, QStringLiteral("Funktionen zum Zugriff auf die Zwischenablage")},
        {1002, QStringLiteral("Befehle zum festlegen oder auswählen eines Standortes")},
        {1003, QStringLiteral("Liste mit Auf-/Untergangszeiten berechnen, Himmel laufend "
                              "anzeigen etc.")},
        {1004, QStringLiteral("Nachrichten-Satellitenpositionen berechnen")},
        {1005, QStringLiteral("Diverse Programmeinstellungen festlegen")},
        {1006, QStringLiteral("Fenstermanipulationen und Wahl des aktiven Fensters")},
        {1007, QStringLiteral("Aufruf der Hilfestellung")},
        {24321, QStringLiteral("Daten in die Zwischenablage kopieren")},
        {24333, QStringLiteral("Daten in Datei sichern")},
        {24335, QStringLiteral("Symbole (Icons) anordnen")},
        {24336, QStringLiteral("Fenster nebeneinander anordnen")},
        {24337, QStringLiteral("Fenster überlappen")},
        {24338, QStringLiteral("Alle geöffneten Fenster schließen")},
        {24340, QStringLiteral("Programm beenden")},
        {24353, QStringLiteral("Alle offenen Fenster auf Symbolgröße verkleinern")},
        {24354, QStringLiteral("Alle auf Symbolgröße verkleinerten Fenster wiederherstellen")},
    };
    return strings;
}
} // namespace

QString LoadString(int id)
{
    return Strings().value(id);
}
