// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;
class StandortList;
struct DataPlaces;

// The location list file "STAEDTE.DAT", read and written for the location
// dialog with the program's error boxes. It is looked for in the current
// directory first, then in the program's data folders `places` (FindDataFile), and
// a changed list is written back where it was read (DataFileToWrite).

// Fills the list from the file; on failure shows "Fehler beim Lesen der
// Daten", followed by the file looked for, and returns false. A file with
// more entries than the list holds is loaded cut, and the user is told once
// that changes will not be saved.
bool LoadStandortList(StandortList &list, const DataPlaces &places, QWidget *parent);

// Rewrites the file from the list; on failure shows "Liste kann nicht
// gespeichert werden!", followed by the file, and returns false, the old
// file staying intact. A list that was cut at loading is never written (and
// returns false).
bool SaveStandortList(const StandortList &list, const DataPlaces &places, QWidget *parent);
