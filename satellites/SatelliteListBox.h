// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QListWidget;
class QString;
class TemplateDialog;
struct DialogTemplate;
struct SatelliteSelection;

// The list box of a dialog that offers the satellites of the satellite
// file: name and longitude in two columns (one tab stop), the file's
// satellite lines unchanged in file order, comment and empty lines left
// out, none selected.
namespace SatelliteListBox
{
constexpr int TabStop = 95; // dialog units

// Fills `list` of a dialog built from `dialogTemplate` from the satellite
// file `path` without reporting it as a choice; false when the file could
// not be read.
bool Fill(QListWidget &list, const DialogTemplate &dialogTemplate, const QString &path);

// Selects the first line that reads as `choice` (the same name and
// longitude) and scrolls the list so that it shows; false when no line
// does (the list then stays as it was).
bool SelectChoice(QListWidget &list, const SatelliteSelection &choice);

// Selects the current `choice`, else the line `keptLine` a dialog kept from
// its last OK, else the first line, and scrolls the list so that it shows.
void SelectChoiceOrKept(QListWidget &list, const SatelliteSelection &choice, const QString &keptLine);

// Whether a line of `list` is selected, the check of a dialog's OK that
// needs a satellite; if none is, says "Bitte einen Satelliten aus der Liste
// wählen" over `dialog` and gives the list the focus.
bool RequireChoice(TemplateDialog &dialog, QListWidget &list);

// The answer to the file `path` that could not be read: "Fehler beim Lesen
// der Satellitendaten", owned by the dialog, which then ends as cancelled.
void RefuseDialog(TemplateDialog &dialog, const QString &path);
}
