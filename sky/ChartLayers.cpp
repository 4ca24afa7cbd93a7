// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/ChartLayers.h"

#include "app/Commands.h"
#include "app/ProgramOptions.h"
#include "platform/IniFile.h"

#include <array>

// Loads and saves the chart's layer switches through one table, which ties a command and a
// settings key to a pointer to a ChartLayers member. Loading walks the whole table, while saving
// writes the entry of the toggle it is given.
std::span<const ChartLayerToggle> ChartLayerToggles()
{
    // Static because the returned span merely points at the array, which has to outlive the call.
    static const std::array<ChartLayerToggle, 3> Toggles = {{
        {Cmd::PlanetsShown, QStringLiteral("Planeten zeigen"), &ChartLayers::Planets},
        {Cmd::StarMapShown, QStringLiteral("Sternkarte"), &ChartLayers::StarMap},
        {Cmd::HorizonShown, QStringLiteral("Horizont"), &ChartLayers::Horizon},
    }};
    return Toggles;
}

ChartLayers LoadChartLayers(const QString &settingsFile)
{
    IniFile settings(settingsFile);
    // Stars and Language are not in the table and keep their defaults here.
    ChartLayers layers;
    for (const ChartLayerToggle &toggle : ChartLayerToggles())
        layers.*toggle.Shown = settings.ReadInt(SettingsKeys::Einstellungen, toggle.Key, 1) != 0;
    return layers;
}

bool SaveChartLayer(const QString &settingsFile, const ChartLayerToggle &toggle, bool shown)
{
    return IniFile(settingsFile).WriteString(SettingsKeys::Einstellungen, toggle.Key,
                                             shown ? QStringLiteral("1") : QStringLiteral("0"));
}
