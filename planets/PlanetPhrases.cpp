// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "planets/PlanetPhrases.h"

namespace {

// Holds the wording of the planet texts in German and English and picks the table for a language;
// ClockText words whole hours to match. The tables are constants made of string literals, so
// references and views into them stay valid while the program runs. Callers join the pieces as
// they stand, so the spaces at their ends are part of the text: "bis " + "3 Uhr" + " im " +
// "Westen". Both compass lists run clockwise from north, since azimuths are turned straight into
// their indices.
const PlanetPhrases German{
    .PlanetNames = {"Merkur", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptun"},
    .CompassWords = {"Norden", "Nordosten", "Osten", "Südosten", "Süden", "Südwesten", "Westen", "Nordwesten"},
    .CompassPoints = {"N", "NNO", "NO", "ONO", "O", "OSO", "SO", "SSO", "S", "SSW", "SW", "WSW", "W", "WNW", "NW",
                      "NNW"},
    .Evening = "abends im ",
    .Morning = "morgens im ",
    .AllNight = "die ganze Nacht",
    .Night = "nachts im ",
    .NearSun = "nicht zu sehen, zu nah an der Sonne",
    .BelowHorizon = "unter dem Horizont",
    .NoDarkness = "keine dunkle Nacht",
    .From = "ab ",
    .Until = "bis ",
    .InThe = " im ",
    .Always = "immer",
    .Never = "nie",
    .Visible = "sichtbar",
    .East = "Ost",
    .West = "West",
    .LineHeader = {"Planet", "Richtung", "Höhe", "Aufg.", "Kulm.", "Unterg.", "Hell.", "Elongation", "Entf./AE"},
    .CsvMomentHeader = {"Datum", "Zeit", "Ort"},
    .CsvHeader = {"Planet", "Richtung (Grad von Nord)", "Höhe (Grad)", "Aufgang", "Kulmination", "Untergang",
                  "Helligkeit (mag)", "Elongation (Grad, Ost positiv)", "Entfernung (AE)", "beleuchtet",
                  "in der Nacht"},
    .OutsideModel = {"Für dieses Datum werden keine Planeten berechnet:",
                     "die Planetentheorie gilt nur für die Jahre 1000 bis 3000."},
};

// Must keep the German table's order entry by entry, since lists are read by position. A field
// left out here would compile and show as empty text.
const PlanetPhrases English{
    .PlanetNames = {"Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"},
    .CompassWords = {"north", "northeast", "east", "southeast", "south", "southwest", "west", "northwest"},
    .CompassPoints = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE", "S", "SSW", "SW", "WSW", "W", "WNW", "NW",
                      "NNW"},
    .Evening = "in the evening in the ",
    .Morning = "in the morning in the ",
    .AllNight = "all night",
    .Night = "at night in the ",
    .NearSun = "not visible, too close to the sun",
    .BelowHorizon = "below the horizon",
    .NoDarkness = "no dark night",
    .From = "from ",
    .Until = "until ",
    .InThe = " in the ",
    .Always = "always",
    .Never = "never",
    .Visible = "visible",
    .East = "East",
    .West = "West",
    .LineHeader = {"Planet", "Direction", "Alt.", "Rise", "Culm.", "Set", "Mag.", "Elongation", "Dist./AU"},
    .CsvMomentHeader = {"Date", "Time", "Place"},
    .CsvHeader = {"Planet", "Direction (degrees from north)", "Altitude (degrees)", "Rise", "Culmination", "Set",
                  "Magnitude (mag)", "Elongation (degrees, east positive)", "Distance (AU)", "illuminated",
                  "at night"},
    .OutsideModel = {"No planets are computed for this date:",
                     "the planetary theory holds only for the years 1000 to 3000."},
};

}

// Expects an hour already reduced to 0 .. 23; 24 would come out as a number, not as midnight.
std::string ClockText(int hour, InterfaceLanguage language)
{
    const bool english = language == InterfaceLanguage::English;
    if (hour == 0)
        return english ? "midnight" : "Mitternacht";
    // English pads to two digits, German does not: 9 gives "09:00" and "9 Uhr".
    if (english)
        return (hour < 10 ? "0" : "") + std::to_string(hour) + ":00";
    return std::to_string(hour) + " Uhr";
}

const PlanetPhrases &PlanetPhrasesIn(InterfaceLanguage language)
{
    // Any language other than English gets the German table, so a newly added language speaks
    // German until it has its own case here.
    return language == InterfaceLanguage::English ? English : German;
}
