#pragma once

class QWidget;
class StandortList;

// The location list file "STAEDTE.DAT" in the program's current directory,
// read and written for the location dialog with the program's error boxes.

// Fills the list from the file; on failure shows "Fehler beim Lesen der
// Daten" and returns false. A file with more entries than the list holds
// is loaded cut, and the user is told once that changes will not be saved.
bool LoadStandortList(StandortList &list, QWidget *parent);

// Rewrites the file from the list; on failure shows "Liste kann nicht
// gespeichert werden!" and returns false, the old file staying intact.
// A list that was cut at loading is never written (and returns false).
bool SaveStandortList(const StandortList &list, QWidget *parent);
