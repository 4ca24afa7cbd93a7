// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/PlanetSetting.h"

#include "app/ProgramOptions.h"
#include "platform/IniFile.h"

namespace {

// Keeps the choice to show planets as one number in the settings file.
const QString PlanetenZeigen = QStringLiteral("Planeten zeigen");

}

bool LoadPlanetsShown(const QString &settingsFile)
{
    // Any number but 0 counts as on.
    return IniFile(settingsFile).ReadInt(SettingsKeys::Einstellungen, PlanetenZeigen, 1) != 0;
}

bool SavePlanetsShown(const QString &settingsFile, bool shown)
{
    // Written as text, in the form that ReadInt above turns back into a number.
    return IniFile(settingsFile).WriteString(SettingsKeys::Einstellungen, PlanetenZeigen,
                                             shown ? QStringLiteral("1") : QStringLiteral("0"));
}
