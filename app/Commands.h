// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Command ids of the menu, the accelerators and the speedbar. They are at
// the same time the ids of the status-line hints and the help contexts;
// app/CommandTable.h holds what is known of each.
namespace Cmd
{
enum : int {
    Save = 24333,
    Print = 201,
    PrinterSetup = 202,
    Exit = 24340,
    Copy = 24321,
    LocationDialog = 204,
    ShowLocation = 205,
    Calendar = 206,
    RiseList = 210,
    Sky = 211,
    SkyMap = 212,
    RealTimeSky = 213,
    PlanetsShown = 214,
    PlanetTable = 215,
    StarMapShown = 216,
    SatelliteList = 230,
    SatelliteMap = 231,
    SatelliteSky = 232,
    SunOutage = 300, // beyond the numbers of the menu's other commands
    DishPointing = 301,
    SatelliteUpdate = 302,
    SatellitePasses = 303,
    MotorMount = 304,
    Multifeed = 305,
    HorizonDialog = 207,
    HorizonPanorama = 217,
    HorizonShown = 218,
    Options = 260,
    Graticule = 261,
    GraticuleChanged = 262, // sent by the program itself, no menu item
    HelpIndex = 270,
    HelpOnHelp = 272,
    About = 275,
    SpeedbarTop = 280,
    SpeedbarRight = 281,
    SpeedbarLeft = 282,
    ArrangeIcons = 24335,
    Tile = 24336,
    Cascade = 24337,
    CloseAll = 24338,
    MinimizeAll = 24353,
    RestoreAll = 24354,
    FirstWindowEntry = 3840, // the entries of the open windows in "&Fenster"
    MoreWindows = 3849,      // "&Weitere Fenster...", after the ninth entry
    LastWindowEntry = 3850,
};
}

// The string of the program's name line, the status line's idle text.
constexpr int IdleTextId = 1;
// Hint ids of the popups: 1000 + their position in the menu bar.
constexpr int FirstPopupHint = 1000;
