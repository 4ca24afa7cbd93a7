// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dishsetup/DishPointingFields.h"
#include "dishsetup/SunOutageFields.h"

#include <QString>

// The dish entries of the pointing and the sun-outage dialog, kept in the
// settings file so that the next run offers them again: section
// "Antennenausrichtung" (keys "Durchmesser", "Frequenz", "Offset") and
// section "Sonnenstörungen" ("Durchmesser", "Frequenz"). A key that is
// missing or empty leaves its field as it is; the dialogs' checks judge
// what is read when they end.
void LoadDishPointingFields(const QString &settingsFile, DishPointingFields &fields);
bool SaveDishPointingFields(const QString &settingsFile, const DishPointingFields &fields);
void LoadSunOutageFields(const QString &settingsFile, SunOutageFields &fields);
bool SaveSunOutageFields(const QString &settingsFile, const SunOutageFields &fields);
