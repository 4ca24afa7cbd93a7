// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BaseDialog.h"
#include "clock/RegionFinder.h"
#include "locations/StandortList.h"

class QCheckBox;
class QComboBox;
class QListWidgetItem;
class StatusWindow;
class Workspace;
struct ProgramState;

// The location dialog "STANDORTDLG": the list of named places from
// "STAEDTE.DAT", where places are inserted and deleted, one is chosen as the
// current location, or one is shown on the world map.
class StandortDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum {
        IdListe = 2000,
        IdOrt = 2001,
        IdLaenge = 2002,
        IdBreite = 2003,
        IdZeitzone = 2004,
        IdSommerzeit = 2005,
        IdWaehlen = 2006,
        IdZeigen = 2007,
        IdEinfuegen = 2008,
        IdLoeschen = 2009,
        IdRegion = 2010,   // the time-zone region of the place to choose
        IdRegionNote = 2011,
    };
    static constexpr int HelpContextNumber = 2005;

    // "Wählen" sets the current location of `state`, whose options and data
    // folders the list file follows, and so does "Ok" when the place, region
    // or summer-time box was changed since; "Abbruch" leaves it. "Zeigen"
    // opens the show-location window in `workspace` (when null, it only ends
    // the dialog); `statusLine` may be null.
    StandortDialog(QWidget *parent, ProgramState &state, Workspace *workspace, StatusWindow *statusLine);
    ~StandortDialog() override;

    static const DialogTemplate &Template();

    void HandleCommand(int id) override;

    const StandortList &Liste() const { return Standorte; }

protected:
    void SetupWindow() override;

private:
    void FillEdits(int row);
    void FillEditsFromClick(const QListWidgetItem *item);
    void ToggleSommerzeit();
    void Insert();
    void Delete();
    // False, after the message, when the region field names no region.
    bool Choose();
    void Show();

    void LoadRegions();
    // The region field for the entry of `row`: the region found for it.
    void FindRegionFor(int row);
    void SetRegionField(const QString &region);
    // The region the field names (empty for "keine"); false for a text
    // that names none.
    bool RegionOfField(QString &region) const;
    // With a region the summer-time box is ticked and greyed and the note
    // says it is automatic; without one it is the user's again.
    void ShowSummerTimeMode();
    void MarkChanged() { Changed = true; }

    // The name of a new entry: false, after the error message, for a name the
    // list file could not hold as an entry.
    bool CheckName(const QString &name);
    // A field of a new entry: its cleaned text when it is a number in the
    // range, else the error message (and false).
    bool CheckField(int id, double min, double max, bool boundsIncluded, QString &cleaned);
    void ShowList();
    // Selects a row without the selection-change action.
    void SelectRow(int row);
    void ScrollToTop(int row);
    void SaveIfWanted();
    // An edit shows a list entry's field whole, even beyond what can be
    // typed into it; reading it takes only the typed length.
    void SetEditText(int id, const QString &text);
    QString EditText(int id) const;
    static int TypedLength(int id);
    QCheckBox *SommerzeitBox() const;
    QComboBox *RegionBox() const;

    ProgramState &Records;
    Workspace *Frame;
    StatusWindow *StatusLine;
    StandortList Standorte;
    RegionFinder Regions{{}, QDateTime()};
    bool OwnSommerzeit = false; // the box as the user set it, for a place without region
    bool Changed = false;       // a place, region or box chosen that "Ok" is still to take
};
