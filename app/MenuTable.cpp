// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuTable.h"

#include "app/Commands.h"

namespace
{
MenuItem Item(int id, const char *text, bool checkable = false)
{
    return MenuItem{id, QString::fromUtf8(text), checkable};
}

MenuItem Separator()
{
    return MenuItem{};
}
} // namespace

const std::vector<MenuPopup> &MainMenu()
{
    static const std::vector<MenuPopup> menu = {
        {QStringLiteral("&Datei"),
         {Item(Cmd::Save, "&Sichern"), Separator(), Item(Cmd::Print, "&Drucken"),
          Item(Cmd::PrinterSetup, "Drucker&installation"), Separator(),
          Item(Cmd::Exit, "Programm b&eenden")}},
        {QStringLiteral("&Bearbeiten"), {Item(Cmd::Copy, "K&opieren \tStrg + Einfg")}},
        {QStringLiteral("S&tandort"),
         {Item(Cmd::LocationDialog, "S&tandort wählen \tF5"), Separator(),
          Item(Cmd::ShowLocation, "Standort &zeigen"), Separator(),
          Item(Cmd::Calendar, "&Monatskalender \tF3")}},
        {QStringLiteral("H&immel"),
         {Item(Cmd::RiseList, "&Liste berechnen \tF4"), Separator(),
          Item(Cmd::Sky, "&Grafische Anzeige"), Item(Cmd::SkyMap, "&Eingabe über Weltkarte"),
          Separator(), Item(Cmd::RealTimeSky, "&Himmel laufend anzeigen \tF2"),
          Separator(), Item(Cmd::PlanetsShown, "&Planeten zeigen", true),
          Item(Cmd::PlanetTable, "Planeten&tabelle...")}},
        {QStringLiteral("&Satelliten"),
         {Item(Cmd::SatelliteList, "&Liste berechnen"), Separator(),
          Item(Cmd::SatelliteSky, "&Höhe/Richtung anzeigen"), Separator(),
          Item(Cmd::SatelliteMap, "&Eingabe über Weltkarte"), Separator(),
          Item(Cmd::SunOutage, "&Sonnenstörungen..."), Separator(),
          Item(Cmd::DishPointing, "&Antennenausrichtung..."), Separator(),
          Item(Cmd::SatelliteUpdate, "Satellitenliste a&ktualisieren...")}},
        {QStringLiteral("&Optionen"),
         {Item(Cmd::Options, "&Einstellungen.."), Separator(),
          Item(Cmd::Graticule, "&Gradnetz für Weltkarte", true), Separator(),
          Item(Cmd::SpeedbarTop, "&Horizontale Speedbar", true),
          Item(Cmd::SpeedbarRight, "&Speedbar Rechts", true),
          Item(Cmd::SpeedbarLeft, "Speedbar &Links", true)}},
        {QStringLiteral("&Fenster"),
         {Item(Cmd::Tile, "&Nebeneinander"), Item(Cmd::Cascade, "&Überlappend"),
          Item(Cmd::MinimizeAll, "A&lle verkleinern"), Item(Cmd::RestoreAll, "Alle ver&größern"),
          Item(Cmd::ArrangeIcons, "&Symbole anordnen"), Separator(),
          Item(Cmd::CloseAll, "&Alle schließen")}},
        {QStringLiteral("&Hilfe"),
         {Item(Cmd::HelpIndex, "&Hilfe Index \tF1"), Item(Cmd::HelpOnHelp, "&Hilfe verwenden"),
          Separator(), Item(Cmd::About, "&Info...")}},
    };
    return menu;
}

const std::vector<Accelerator> &Accelerators()
{
    static const std::vector<Accelerator> keys = {
        {QKeySequence(Qt::Key_F5), Cmd::LocationDialog},
        {QKeySequence(Qt::Key_F3), Cmd::Calendar},
        {QKeySequence(Qt::Key_F4), Cmd::RiseList},
        {QKeySequence(Qt::Key_F2), Cmd::RealTimeSky},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), Cmd::Copy},
    };
    return keys;
}
