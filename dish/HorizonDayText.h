// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/HorizonEvents.h"
#include "language/InterfaceLanguage.h"
#include "text/CsvWriter.h"

#include <string>

// The "über dem Horizont" times of sun and moon of one day, as the rise/set
// lists of the program and of kosmo show them beside the plain ones.
struct HorizonDayTimes
{
    HorizonDayEvents Sun;
    HorizonDayEvents Moon;
};

// The day after `date` in the engine's calendar (Julian up to 4 October
// 1582, Gregorian from 15 October 1582), as the rise/set list counts them.
HorizonDate NextEngineDate(const HorizonDate &date);

HorizonDayTimes HorizonDayTimesOf(const HorizonPlace &place, const HorizonDate &date, const HorizonProfile &profile);

// A clearing (or, `clearing` false, sinking) time as the engine writes the
// list's times, "07:55", or "-----" for none; a day without a crossing in
// words: "immer frei", "ganz verdeckt", "immer unsichtbar".
std::string HorizonTimeText(const HorizonDayEvents &events, bool clearing, InterfaceLanguage language);

// The second line of a day in the rise/set list: "  über dem Horizont"
// and the moon's and the sun's clearing and sinking, each under the column
// of its plain rising and setting.
std::string HorizonListLine(const HorizonDayTimes &times, InterfaceLanguage language);

// The list's CSV columns "Sonnenaufgang über Horizont", "Sonnenuntergang
// über Horizont", "Mondaufgang über Horizont", "Monduntergang über
// Horizont" (with the zone as the plain ones), and their cells for a day:
// "hh:mm", empty for none, or the words of a day without a crossing.
CsvWriter::Row HorizonCsvHeader(double zone, InterfaceLanguage language);
CsvWriter::Row HorizonCsvCells(const HorizonDayTimes &times, InterfaceLanguage language);
