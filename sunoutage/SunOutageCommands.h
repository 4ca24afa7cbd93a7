// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once


#include "dish/DishPointing.h"

#include <QDate>
#include <QString>

class CommandHandlers;
class Workspace;
struct DishPointingFields;
struct Standort;

// The commands of the sun outages and the dish pointing, run in
// `workspace`: "&Sonnenstörungen..." and "&Antennenausrichtung..." at the
// end of the menu "&Satelliten".
void RegisterSunOutageCommands(CommandHandlers &handlers, Workspace &workspace);

// The sun-outage dialog for the current location, then on OK a new
// sun-outage window.
void RunSunOutageCommand(Workspace &workspace);

// What the dish pointing is for: the place, the satellite chosen last in
// the satellite dialog, today's date and the folder of the magnetic model.
struct DishPointingContext
{
    const Standort &Place;
    QString PreferredSatellite;
    double PreferredLongitude = 0;
    QDate Today;
    QString ModelFolder;
};

// The dish pointing dialog, then on OK a new dish pointing window; a
// magnetic model that cannot be read is named in a message first.
void RunDishPointingCommand(Workspace &workspace, DishPointingFields &fields, const DishPointingContext &context);
