// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuTable.h"

#include "app/Commands.h"

#include <QCoreApplication>

namespace
{
// Keeps the menu bar and the accelerator keys as constant tables, built on the first call and
// handed out by reference. The helpers turn UTF-8 literals into entries, and the tables hold the
// German source texts, not translated ones. QT_TRANSLATE_NOOP merely marks a literal for the
// catalogue; the lookup happens in MenuText(), which has to be applied to a text before it is
// shown. Menu items and keys are tied together by their command ids alone.
MenuItem Item(int id, const char *text, bool checkable = false)
{
    return MenuItem{id, QString::fromUtf8(text), checkable};
}

// The title stays the German source text, since MenuText() needs it unchanged as its lookup key.
QString Title(const char *text)
{
    return QString::fromUtf8(text);
}

// A default MenuItem has Id 0, which is what marks a separator, so no command in the table may
// have the id 0.
MenuItem Separator()
{
    return MenuItem{};
}
} // namespace

// The order of the popups matters: counted from 0, "&Datei" is 0, "&Optionen" 5 and "&Fenster" 6,
// the value of WindowMenuPosition. A popup added or removed before "&Fenster" needs that constant
// changed too.
const std::vector<MenuPopup> &MainMenu()
{
    // The table lives until the program ends, so the reference returned stays valid. Because it is
    // filled just once, translated texts in it would be frozen in the language of the first call.
    static const std::vector<MenuPopup> menu = {
        {Title(QT_TRANSLATE_NOOP("MainMenu", "&Datei")),
         {Item(Cmd::Save, QT_TRANSLATE_NOOP("MainMenu", "&Sichern")), Separator(), Item(Cmd::Print, QT_TRANSLATE_NOOP("MainMenu", "&Drucken")),
          Item(Cmd::PrinterSetup, QT_TRANSLATE_NOOP("MainMenu", "Drucker&installation")), Separator(),
          Item(Cmd::Exit, QT_TRANSLATE_NOOP("MainMenu", "Programm b&eenden"))}},
        {Title(QT_TRANSLATE_NOOP("MainMenu", "&Bearbeiten")), {Item(Cmd::Copy, QT_TRANSLATE_NOOP("MainMenu", "K&opieren \tStrg + Einfg"))}},
        {Title(QT_TRANSLATE_NOOP("MainMenu", "S&tandort")),
         {Item(Cmd::LocationDialog, QT_TRANSLATE_NOOP("MainMenu", "S&tandort wählen \tF5")), Separator(),
          Item(Cmd::ShowLocation, QT_TRANSLATE_NOOP("MainMenu", "Standort &zeigen")), Separator(),
          Item(Cmd::Calendar, QT_TRANSLATE_NOOP("MainMenu", "&Monatskalender \tF3")), Separator(),
          Item(Cmd::HorizonDialog, QT_TRANSLATE_NOOP("MainMenu", "&Horizont..."))}},
        {Title(QT_TRANSLATE_NOOP("MainMenu", "H&immel")),
         {Item(Cmd::RiseList, QT_TRANSLATE_NOOP("MainMenu", "&Liste berechnen \tF4")), Separator(),
          Item(Cmd::Sky, QT_TRANSLATE_NOOP("MainMenu", "&Grafische Anzeige")), Item(Cmd::SkyMap, QT_TRANSLATE_NOOP("MainMenu", "&Eingabe über Weltkarte")),
          Separator(), Item(Cmd::RealTimeSky, QT_TRANSLATE_NOOP("MainMenu", "&Himmel laufend anzeigen \tF2")),
          Separator(), Item(Cmd::PlanetsShown, QT_TRANSLATE_NOOP("MainMenu", "&Planeten zeigen"), true),
          Item(Cmd::StarMapShown, QT_TRANSLATE_NOOP("MainMenu", "&Sternkarte zeigen"), true),
          Item(Cmd::HorizonShown, QT_TRANSLATE_NOOP("MainMenu", "Hori&zont zeigen"), true),
          Item(Cmd::PlanetTable, QT_TRANSLATE_NOOP("MainMenu", "Planeten&tabelle...")), Separator(),
          Item(Cmd::HorizonPanorama, QT_TRANSLATE_NOOP("MainMenu", "Horizont-&Panorama"))}},
        {Title(QT_TRANSLATE_NOOP("MainMenu", "&Satelliten")),
         {Item(Cmd::SatelliteList, QT_TRANSLATE_NOOP("MainMenu", "&Liste berechnen")), Separator(),
          Item(Cmd::SatelliteSky, QT_TRANSLATE_NOOP("MainMenu", "&Höhe/Richtung anzeigen")), Separator(),
          Item(Cmd::SatelliteMap, QT_TRANSLATE_NOOP("MainMenu", "&Eingabe über Weltkarte")), Separator(),
          Item(Cmd::SunOutage, QT_TRANSLATE_NOOP("MainMenu", "&Sonnenstörungen...")), Separator(),
          Item(Cmd::DishPointing, QT_TRANSLATE_NOOP("MainMenu", "&Antennenausrichtung...")), Separator(),
          Item(Cmd::SatelliteUpdate, QT_TRANSLATE_NOOP("MainMenu", "Satellitenliste a&ktualisieren...")), Separator(),
          Item(Cmd::SatellitePasses, QT_TRANSLATE_NOOP("MainMenu", "&Überflüge...")), Separator(),
          Item(Cmd::MotorMount, QT_TRANSLATE_NOOP("MainMenu", "&Motoranlage...")),
          Item(Cmd::Multifeed, QT_TRANSLATE_NOOP("MainMenu", "&Multifeed..."))}},
        {Title(QT_TRANSLATE_NOOP("MainMenu", "&Optionen")),
         {Item(Cmd::Options, QT_TRANSLATE_NOOP("MainMenu", "&Einstellungen..")), Separator(),
          Item(Cmd::Graticule, QT_TRANSLATE_NOOP("MainMenu", "&Gradnetz für Weltkarte"), true), Separator(),
          Item(Cmd::SpeedbarTop, QT_TRANSLATE_NOOP("MainMenu", "&Horizontale Speedbar"), true),
          Item(Cmd::SpeedbarRight, QT_TRANSLATE_NOOP("MainMenu", "&Speedbar Rechts"), true),
          Item(Cmd::SpeedbarLeft, QT_TRANSLATE_NOOP("MainMenu", "Speedbar &Links"), true)}},
        {Title(QT_TRANSLATE_NOOP("MainMenu", "&Fenster")),
         {Item(Cmd::Tile, QT_TRANSLATE_NOOP("MainMenu", "&Nebeneinander")), Item(Cmd::Cascade, QT_TRANSLATE_NOOP("MainMenu", "&Überlappend")),
          Item(Cmd::MinimizeAll, QT_TRANSLATE_NOOP("MainMenu", "A&lle verkleinern")), Item(Cmd::RestoreAll, QT_TRANSLATE_NOOP("MainMenu", "Alle ver&größern")),
          Item(Cmd::ArrangeIcons, QT_TRANSLATE_NOOP("MainMenu", "&Symbole anordnen")), Separator(),
          Item(Cmd::CloseAll, QT_TRANSLATE_NOOP("MainMenu", "&Alle schließen"))}},
        {Title(QT_TRANSLATE_NOOP("MainMenu", "&Hilfe")),
         {Item(Cmd::HelpIndex, QT_TRANSLATE_NOOP("MainMenu", "&Hilfe Index \tF1")), Item(Cmd::HelpOnHelp, QT_TRANSLATE_NOOP("MainMenu", "&Hilfe verwenden")),
          Separator(), Item(Cmd::About, QT_TRANSLATE_NOOP("MainMenu", "&Info..."))}},
    };
    return menu;
}

// Looks up the whole source text, with its "&" and the part after the tab, so "K&opieren \tStrg +
// Einfg" is a single catalogue key. A text without a translation comes back as it is, in German.
QString MenuText(const QString &text)
{
    // The temporary byte array from toUtf8() lives until the end of this statement, long enough
    // for the pointer passed on.
    return QCoreApplication::translate("MainMenu", text.toUtf8().constData());
}

// The key names after the tab in the menu texts are display only; the keys that work are the ones
// listed here. When F4 for Cmd::RiseList changes, its menu text has to change with it.
const std::vector<Accelerator> &Accelerators()
{
    // Qt::CTRL | Qt::Key_Insert is one chord, not two keys pressed in turn.
    static const std::vector<Accelerator> keys = {
        {QKeySequence(Qt::Key_F5), Cmd::LocationDialog},
        {QKeySequence(Qt::Key_F3), Cmd::Calendar},
        {QKeySequence(Qt::Key_F4), Cmd::RiseList},
        {QKeySequence(Qt::Key_F2), Cmd::RealTimeSky},
        {QKeySequence(Qt::CTRL | Qt::Key_Insert), Cmd::Copy},
    };
    return keys;
}
