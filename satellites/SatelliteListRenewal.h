// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "orbits/SatelliteListUpdate.h"

#include <QByteArray>
#include <QString>

// A new satellite list from element sets, written in place of the list in
// use: the update of "Satellitenliste aktualisieren...".
namespace SatelliteListRenewal
{
// Where the list is read, written and backed up.
struct Places
{
    QString ReadFrom; // the list in use; empty when there is none
    QString Target;   // where the new list goes
    QString Backup;   // SATELLIT.BAK beside the target, receiving the list in use
    QString ElementStore; // "Bahnelemente.tle" beside the target, keeping the element sets read
};

// Installed (`userFolder` not empty) the list goes to the user's data
// folder, else over the file that was read (or SATELLIT.DAT in the current
// directory when none was found); never into the shipped folder.
Places PlacesFor(const QString &readFrom, const QString &userFolder);

struct Result
{
    bool Written = false;
    // Nothing written because the new list lacks more than half of the
    // satellites in use or its element sets break off; Message says so.
    bool Doubtful = false;
    QString Message; // why nothing was written, in the shown language
    SatelliteListSummary Summary;
    QString StoreMessage; // why the element sets could not be kept; empty when they were
};

// The update (ListRenewal::Renew) of the list at `places` from the
// element sets of `elementText` (from `source`, named in a refusal) at
// `julianDate` (UTC). A doubtful list is written only when `confirmed`.
Result Renew(const QByteArray &elementText, const QString &source, const Places &places, double julianDate,
             bool confirmed = false);

// The summary's message text: the list written, then the counts.
QString SummaryMessage(const Places &places, const SatelliteListSummary &summary);
}
