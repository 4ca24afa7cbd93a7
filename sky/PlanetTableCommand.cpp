// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/PlanetTableCommand.h"

#include "app/PlaceHorizon.h"
#include "app/ProgramState.h"
#include "app/StandortClock.h"
#include "app/Workspace.h"
#include "platform/IniFile.h"
#include "sky/PlanetTableDialog.h"
#include "sky/PlanetTableWindow.h"
#include "sky/SkyDialogFields.h"

#include <QDateTime>

namespace
{
// Runs the planet table from asking for the moment to opening the window. The dialog's texts live
// in one record owned by the caller: while its year is empty it is filled from the settings file
// or, failing that, preset from the current time; the dialog then works on it, and OK writes it
// back. Reading and writing go through the same key table, so both use the same entry names.
const QString Section = QStringLiteral("Planetentabelle");
constexpr int FieldBuffer = 16;

struct FieldKey
{
    const char *Key;
    QString SkyDialogFields::*Field;
};

// A field listed here is both loaded and saved, and it becomes required: one missing or empty
// entry makes the load fail.
constexpr FieldKey Keys[] = {
    {"Jahr", &SkyDialogFields::YearField}, {"Monat", &SkyDialogFields::MonthField},
    {"Tag", &SkyDialogFields::DayField},   {"Zeit", &SkyDialogFields::TimeField},
    {"Zeitzone", &SkyDialogFields::ZoneField},
};
} // namespace

// Reads into a local record first, so that on false `fields` keeps what it held instead of a
// mixture of old and new texts.
bool LoadPlanetTableFields(const QString &settingsFile, SkyDialogFields &fields)
{
    IniFile settings(settingsFile);
    SkyDialogFields read;
    for (const FieldKey &key : Keys) {
        read.*key.Field = settings.ReadString(Section, QString::fromLatin1(key.Key), QString(), FieldBuffer);
        if ((read.*key.Field).isEmpty())
            return false;
    }
    fields = read;
    return true;
}

bool SavePlanetTableFields(const QString &settingsFile, const SkyDialogFields &fields)
{
    QList<std::pair<QString, QString>> entries;
    for (const FieldKey &key : Keys)
        entries.append({QString::fromLatin1(key.Key), fields.*key.Field});
    return IniFile(settingsFile).WriteStrings(Section, entries);
}

void RunPlanetTableCommand(Workspace &workspace, SkyDialogFields &fields)
{
    const Standort &place = workspace.State().CurrentStandort;
    const QString &settingsFile = workspace.State().Paths.SettingsFile;
    const ClockZone clock = ClockOf(place);
    if (fields.YearField.isEmpty() && !LoadPlanetTableFields(settingsFile, fields))
        PresetSkyDialogFields(fields, clock, QDateTime::currentDateTimeUtc());
    // Taken before the dialog can change the text: FollowClock gets the proposed zone beside the
    // request built from the final entries.
    const double proposedZone = fields.ZoneField.toDouble();
    int answer = TemplateDialog::IdCancel;
    {
        // The dialog names the place in the status line until it is destroyed.
        PlanetTableDialog dialog(workspace.FrameWindow(), workspace.StatusLine(), place.Ort, fields);
        answer = workspace.ExecDialog(dialog);
    }
    if (answer != TemplateDialog::IdOk)
        return;
    // Entries that cannot be kept cost only retyping them next time.
    SavePlanetTableFields(settingsFile, fields);
    SkyRequest request = SkyRequestFromFields(fields, place.Laenge, place.Breite, place.Ort);
    FollowClock(request, clock, proposedZone);
    workspace.OpenChild(
        new PlanetTableWindow(nullptr, workspace.PrinterObject(), request, CurrentHorizon(workspace.State())));
}
