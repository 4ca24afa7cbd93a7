// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandTable.h"

#include "app/Commands.h"

#include <QCoreApplication>

#include <algorithm>
#include <array>

namespace
{
using enum CommandEnabling;

// Keeps one constant row for each command and answers questions about it. CommandTable gives a
// view of all rows, FindCommand picks one by its id, and HintText turns the hint of such a row
// into text for display. The rows hold the German source strings, which QT_TRANSLATE_NOOP only
// marks for the translation tools; the lookup happens in HintText, so the context "CommandTable"
// has to be the same in both places. Nothing here changes at run time, so no order of calls is
// needed. The length of the array follows from its rows, and a new command needs no count
// adjusted.
constexpr std::array Table = {
    CommandFacts{Cmd::Save, QT_TRANSLATE_NOOP("CommandTable", "Daten in Datei sichern"), true, NeedsChild},
    CommandFacts{Cmd::Print, QT_TRANSLATE_NOOP("CommandTable", "Inhalt des aktiven Fensters drucken"), true, NeedsChild},
    CommandFacts{Cmd::PrinterSetup, QT_TRANSLATE_NOOP("CommandTable", "Auswahl/Installation eines Druckers"), true, Always},
    CommandFacts{Cmd::Exit, QT_TRANSLATE_NOOP("CommandTable", "Programm beenden"), true, Always},
    CommandFacts{Cmd::Copy, QT_TRANSLATE_NOOP("CommandTable", "Daten in die Zwischenablage kopieren"), true, NeedsChild},
    CommandFacts{Cmd::LocationDialog, QT_TRANSLATE_NOOP("CommandTable", "Standort aus einer Liste wählen oder einfügen"), true, Always},
    CommandFacts{Cmd::ShowLocation, QT_TRANSLATE_NOOP("CommandTable", "Momentan gewählter Ort wird auf einer Weltkarte gezeigt"), true, Always},
    CommandFacts{Cmd::Calendar, QT_TRANSLATE_NOOP("CommandTable", "Zeigt Kalender für ein beliebiges Datum"), true, Always},
    CommandFacts{Cmd::RiseList, QT_TRANSLATE_NOOP("CommandTable", "Berechnen einer Liste mit Auf-/Untergangszeiten von Sonne, Mond..."), true,
                 Always},
    CommandFacts{Cmd::Sky, QT_TRANSLATE_NOOP("CommandTable", "Grafische Anzeige des Himmels"), true, Always},
    CommandFacts{Cmd::SkyMap, QT_TRANSLATE_NOOP("CommandTable", "Ort aus Weltkarte wählen und  Himmel anzeigen"), true, Always},
    CommandFacts{Cmd::RealTimeSky, QT_TRANSLATE_NOOP("CommandTable", "Himmel für Standardkoordinaten anzeigen und laufend aktualisieren"), true,
                 Always},
    CommandFacts{Cmd::PlanetsShown, QT_TRANSLATE_NOOP("CommandTable", "Planeten in den Himmelsgrafiken zeigen oder weglassen"), true, Always},
    CommandFacts{Cmd::StarMapShown,
                 QT_TRANSLATE_NOOP("CommandTable", "Sternkarte mit Sternbildern, Sternnamen und Himmelsrichtungen zeigen oder weglassen"), true,
                 Always},
    CommandFacts{Cmd::HorizonDialog, QT_TRANSLATE_NOOP("CommandTable", "Horizont des Standorts: Hindernisse nach Richtung eingeben, einlesen oder sichern"), true, Always},
    CommandFacts{Cmd::HorizonShown, QT_TRANSLATE_NOOP("CommandTable", "Horizont des Standorts in den Himmelsgrafiken zeigen oder weglassen"), true, Always},
    CommandFacts{Cmd::HorizonPanorama, QT_TRANSLATE_NOOP("CommandTable", "Horizont des Standorts mit den Bahnen von Sonne, Mond und geostationären Satelliten"), true, Always},
    CommandFacts{Cmd::PlanetTable, QT_TRANSLATE_NOOP("CommandTable", "Tabelle der Planeten: wo sie stehen und wann sie zu sehen sind"), true, Always},
    CommandFacts{Cmd::SatelliteList, QT_TRANSLATE_NOOP("CommandTable", "Liste mit Positionsdaten bestimmter Satelliten berechnen"), true, Always},
    CommandFacts{Cmd::SatelliteMap,
                 QT_TRANSLATE_NOOP("CommandTable", "Ort aus Weltkarte wählen, und für diesen die Sichtbarkeit eines Satelliten zeigen"), true,
                 Always},
    CommandFacts{Cmd::SatelliteSky, QT_TRANSLATE_NOOP("CommandTable", "Satellit aus einer Liste wählen und Daten berechnen"), true, Always},
    CommandFacts{Cmd::SunOutage, QT_TRANSLATE_NOOP("CommandTable", "Tage und Zeiten berechnen, an denen die Sonne hinter einem Satelliten steht"),
                 true, Always},
    CommandFacts{Cmd::DishPointing,
                 QT_TRANSLATE_NOOP("CommandTable", "Antenne ausrichten: Azimut, Kompass, Höhe, Feeddrehung und freie Sicht zum Satelliten"),
                 true, Always},
    CommandFacts{Cmd::SatelliteUpdate,
                 QT_TRANSLATE_NOOP("CommandTable", "Satellitenliste aus aktuellen Bahnelementen (Internet oder Datei) neu berechnen"), true, Always},
    CommandFacts{Cmd::SatellitePasses,
                 QT_TRANSLATE_NOOP("CommandTable", "Überflüge der Raumstation und anderer Satelliten über dem Standort berechnen"), true, Always},
    CommandFacts{Cmd::MotorMount,
                 QT_TRANSLATE_NOOP("CommandTable", "Motorantenne: Motorwinkel und Reichweite für jeden Satelliten der Liste"), true, Always},
    CommandFacts{Cmd::Multifeed,
                 QT_TRANSLATE_NOOP("CommandTable", "Multifeed: Abstand und Seite der weiteren LNBs für zwei oder drei Satelliten"), true, Always},
    CommandFacts{Cmd::Options, QT_TRANSLATE_NOOP("CommandTable", "Programmeinstellungen"), true, Always},
    CommandFacts{Cmd::Graticule, QT_TRANSLATE_NOOP("CommandTable", "Gradnetz für Weltkarte aus/ein"), true, NeedsWorldMap},
    CommandFacts{Cmd::GraticuleChanged, "", true, Always},
    CommandFacts{Cmd::SpeedbarTop, QT_TRANSLATE_NOOP("CommandTable", "Speedbar horizontal annordnen"), true, Always},
    CommandFacts{Cmd::SpeedbarRight, QT_TRANSLATE_NOOP("CommandTable", "Speedbar rechts anordnen"), true, Always},
    CommandFacts{Cmd::SpeedbarLeft, QT_TRANSLATE_NOOP("CommandTable", "Speedbar links anordnen"), true, Always},
    CommandFacts{Cmd::ArrangeIcons, QT_TRANSLATE_NOOP("CommandTable", "Symbole (Icons) anordnen"), true, NeedsChild},
    CommandFacts{Cmd::Tile, QT_TRANSLATE_NOOP("CommandTable", "Fenster nebeneinander anordnen"), true, NeedsChild},
    CommandFacts{Cmd::Cascade, QT_TRANSLATE_NOOP("CommandTable", "Fenster überlappen"), true, NeedsChild},
    CommandFacts{Cmd::CloseAll, QT_TRANSLATE_NOOP("CommandTable", "Alle geöffneten Fenster schließen"), true, NeedsChild},
    CommandFacts{Cmd::MinimizeAll, QT_TRANSLATE_NOOP("CommandTable", "Alle offenen Fenster auf Symbolgröße verkleinern"), true, NeedsChild},
    CommandFacts{Cmd::RestoreAll, QT_TRANSLATE_NOOP("CommandTable", "Alle auf Symbolgröße verkleinerten Fenster wiederherstellen"), true,
                 NeedsChild},
    CommandFacts{Cmd::MoreWindows, QT_TRANSLATE_NOOP("CommandTable", "Alle geöffneten Fenster auflisten und eines davon aktivieren"), true, NeedsChild},
    CommandFacts{Cmd::HelpIndex, QT_TRANSLATE_NOOP("CommandTable", "Hier erreichen Sie den Hilfe-Index von Ortolan"), true, Always},
    CommandFacts{Cmd::HelpOnHelp, QT_TRANSLATE_NOOP("CommandTable", "Bedienungsanleitung für das Hilfesystem aufrufen"), true, Always},
    CommandFacts{Cmd::About, QT_TRANSLATE_NOOP("CommandTable", "Programm- und Systeminformation"), true, Always},
};
} // namespace

// Gives a view, not a copy. The rows have static storage, so the view and pointers into it stay
// valid until the program ends, and callers can read but not alter them.
std::span<const CommandFacts> CommandTable()
{
    // The conversion to a span takes the length from the array type, so it follows the table when
    // rows are added.
    return Table;
}

// Goes through the rows from the front, because they are not sorted by id: 24333 stands before
// 201, and a binary search would miss entries. Calendar (206), for example, is found at the eighth
// row. An id without a row gives null, as 3840 does, the first of the open window entries, so a
// caller tests the result before using it.
const CommandFacts *FindCommand(int id)
{
    // The first match wins: if two rows had the same id, the second would still show up in the
    // span of CommandTable but could not be reached here. Ids therefore have to be unique in the
    // table.
    const auto found = std::find_if(Table.begin(), Table.end(), [id](const CommandFacts &facts) { return facts.Id == id; });
    // The end is tested first because it refers to no row and must not be dereferenced. &* then
    // makes a plain pointer of the iterator, which a library may implement as a class.
    return found == Table.end() ? nullptr : &*found;
}

// Translates anew on each call, so a translator installed later takes effect the next time a hint
// is asked for. Where no translation is found, Qt returns the source text, here the German hint.
QString HintText(const CommandFacts &facts)
{
    // Looks at the first character to tell whether there is a hint, so Hint must point to a string
    // even for a command without one; a null pointer would be dereferenced here. GraticuleChanged
    // is the row that takes the other branch and gets an empty QString without a lookup.
    return *facts.Hint ? QCoreApplication::translate("CommandTable", facts.Hint) : QString();
}
