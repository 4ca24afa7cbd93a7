// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

#include <QString>

#include <span>

class StarCatalogue;

// Which layers the sky charts draw over the sky of sun, moon and stars.
// A new chart draws none of them; the program loads the record once from
// the settings file and hands it to every chart it builds.
struct ChartLayers
{
    bool Planets = false; // "&Planeten zeigen"
    bool Horizon = false; // "Hori&zont zeigen": the place's profile as a silhouette
    bool StarMap = false; // "&Sternkarte zeigen"

    // What the star map draws from: the catalogue read at start (none when
    // it could not be read; the charts then draw the engine's stars) and
    // the language of its names and compass points.
    const StarCatalogue *Stars = nullptr;
    InterfaceLanguage Language = InterfaceLanguage::German;

    // The star map is drawn: switched on and its catalogue read.
    bool StarMapDrawn() const { return StarMap && Stars; }
};

// One layer's switch: its command, its entry in section "Einstellungen"
// of the settings file (1 on, 0 off) and the part of the record it sets.
struct ChartLayerToggle
{
    int Command = 0;
    QString Key;
    bool ChartLayers::*Shown = nullptr;
};

// Every layer's switch, in menu order.
std::span<const ChartLayerToggle> ChartLayerToggles();

// The layers as the settings file `settingsFile` keeps them; a layer
// whose entry is missing is on.
ChartLayers LoadChartLayers(const QString &settingsFile);
// Writes one layer's entry; false when the file could not be written (it
// is then left as it was).
bool SaveChartLayer(const QString &settingsFile, const ChartLayerToggle &toggle, bool shown);
