// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once


#include "dish/DishPointing.h"
#include "horizon/HorizonProfile.h"

#include <QDate>
#include <QString>

class CommandHandlers;
class Workspace;
struct DishPointingFields;
struct SatelliteSelection;
struct Standort;
struct SunOutageFields;

// The commands of the sun outages and the dish pointing, run in
// `workspace`: "&Sonnenstörungen..." and "&Antennenausrichtung..." at the
// end of the menu "&Satelliten". The dialogs keep their texts in `fields`
// and `pointingFields`; the pointing dialog proposes the satellite chosen
// last in `selection`. All three live for the run.
void RegisterSunOutageCommands(CommandHandlers &handlers, Workspace &workspace, SunOutageFields &fields,
                               DishPointingFields &pointingFields, SatelliteSelection &selection);

// The sun-outage dialog for the current location with the satellite of
// `selection` selected, then on OK a new sun-outage window; the chosen
// satellite becomes `selection`, so the satellite dialog offers it next.
void RunSunOutageCommand(Workspace &workspace, SunOutageFields &fields, SatelliteSelection &selection);

// What the dish pointing is for: the place, today's date, the folder of the
// magnetic model, the satellite list and the element store (empty: none).
struct DishPointingContext
{
    const Standort &Place;
    QDate Today;
    QString ModelFolder;
    QString SatelliteFile;
    QString ElementFile = QString();
};

// The dish pointing dialog, then on OK a new dish pointing window; a
// magnetic model that cannot be read is named in a message first. The
// dialog offers the current `selection`; its satellite becomes it on OK.
void RunDishPointingCommand(Workspace &workspace, DishPointingFields &fields, SatelliteSelection &selection,
                            const DishPointingContext &context, const HorizonProfile &horizon = {});
