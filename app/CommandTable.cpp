// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandTable.h"

#include "app/Commands.h"

#include <algorithm>
#include <array>

namespace
{
using enum CommandEnabling;

constexpr std::array Table = {
    CommandFacts{Cmd::Save, u"Daten in Datei sichern", true, NeedsChild},
    CommandFacts{Cmd::Print, u"Inhalt des aktiven Fensters drucken", true, NeedsChild},
    CommandFacts{Cmd::PrinterSetup, u"Auswahl/Installation eines Druckers", true, Always},
    CommandFacts{Cmd::Exit, u"Programm beenden", true, Always},
    CommandFacts{Cmd::Copy, u"Daten in die Zwischenablage kopieren", true, NeedsChild},
    CommandFacts{Cmd::LocationDialog, u"Standort aus einer Liste wählen oder einfügen", true, Always},
    CommandFacts{Cmd::ShowLocation, u"Momentan gewählter Ort wird auf einer Weltkarte gezeigt", true, Always},
    CommandFacts{Cmd::Calendar, u"Zeigt Kalender für ein beliebiges Datum", true, Always},
    CommandFacts{Cmd::RiseList, u"Berechnen einer Liste mit Auf-/Untergangszeiten von Sonne, Mond...", true,
                 Always},
    CommandFacts{Cmd::Sky, u"Grafische Anzeige des Himmels", true, Always},
    CommandFacts{Cmd::SkyMap, u"Ort aus Weltkarte wählen und  Himmel anzeigen", true, Always},
    CommandFacts{Cmd::RealTimeSky, u"Himmel für Standardkoordinaten anzeigen und laufend aktualisieren", true,
                 Always},
    CommandFacts{Cmd::PlanetsShown, u"Planeten in den Himmelsgrafiken zeigen oder weglassen", true, Always},
    CommandFacts{Cmd::PlanetTable, u"Tabelle der Planeten: wo sie stehen und wann sie zu sehen sind", true, Always},
    CommandFacts{Cmd::SatelliteList, u"Liste mit Positionsdaten bestimmter Satelliten berechnen", true, Always},
    CommandFacts{Cmd::SatelliteMap,
                 u"Ort aus Weltkarte wählen, und für diesen die Sichtbarkeit eines Satelliten zeigen", true,
                 Always},
    CommandFacts{Cmd::SatelliteSky, u"Satellit aus einer Liste wählen und Daten berechnen", true, Always},
    CommandFacts{Cmd::SunOutage, u"Tage und Zeiten berechnen, an denen die Sonne hinter einem Satelliten steht",
                 true, Always},
    CommandFacts{Cmd::DishPointing,
                 u"Antenne ausrichten: Azimut, Kompass, Höhe, Feeddrehung und freie Sicht zum Satelliten",
                 true, Always},
    CommandFacts{Cmd::SatelliteUpdate,
                 u"Satellitenliste aus aktuellen Bahnelementen (Internet oder Datei) neu berechnen", true, Always},
    CommandFacts{Cmd::Options, u"Programmeinstellungen", true, Always},
    CommandFacts{Cmd::Graticule, u"Gradnetz für Weltkarte aus/ein", true, NeedsWorldMap},
    CommandFacts{Cmd::GraticuleChanged, u"", true, Always},
    CommandFacts{Cmd::SpeedbarTop, u"Speedbar horizontal annordnen", true, Always},
    CommandFacts{Cmd::SpeedbarRight, u"Speedbar rechts anordnen", true, Always},
    CommandFacts{Cmd::SpeedbarLeft, u"Speedbar links anordnen", true, Always},
    CommandFacts{Cmd::ArrangeIcons, u"Symbole (Icons) anordnen", true, NeedsChild},
    CommandFacts{Cmd::Tile, u"Fenster nebeneinander anordnen", true, NeedsChild},
    CommandFacts{Cmd::Cascade, u"Fenster überlappen", true, NeedsChild},
    CommandFacts{Cmd::CloseAll, u"Alle geöffneten Fenster schließen", true, NeedsChild},
    CommandFacts{Cmd::MinimizeAll, u"Alle offenen Fenster auf Symbolgröße verkleinern", true, NeedsChild},
    CommandFacts{Cmd::RestoreAll, u"Alle auf Symbolgröße verkleinerten Fenster wiederherstellen", true,
                 NeedsChild},
    CommandFacts{Cmd::MoreWindows, u"Alle geöffneten Fenster auflisten und eines davon aktivieren", true, NeedsChild},
    CommandFacts{Cmd::HelpIndex, u"Hier erreichen Sie den Hilfe-Index von Ortolan", true, Always},
    CommandFacts{Cmd::HelpOnHelp, u"Bedienungsanleitung für das Hilfesystem aufrufen", true, Always},
    CommandFacts{Cmd::About, u"Programm- und Systeminformation", true, Always},
};
} // namespace

std::span<const CommandFacts> CommandTable()
{
    return Table;
}

const CommandFacts *FindCommand(int id)
{
    const auto found = std::find_if(Table.begin(), Table.end(), [id](const CommandFacts &facts) { return facts.Id == id; });
    return found == Table.end() ? nullptr : &*found;
}

QString HintText(const CommandFacts &facts)
{
    return QString::fromUtf16(facts.Hint);
}
