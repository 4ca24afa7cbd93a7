// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BaseDialog.h"
#include "horizon/HorizonProfile.h"

#include <optional>

class HorizonSketch;
class QTableWidget;
class SaveFolder;

// The dialog "HORIZONTDLG" of "&Horizont...": the profile of the current
// place as a table of points (direction, altitude) with insert and delete,
// a small panorama that follows every edit, an obstacle of height h at
// distance d from direction a1 to a2 added to the profile, and the import
// from and export to a text or CSV file. Every refusal is a message; a
// refused import or obstacle leaves the table as it was. OK hands the
// table's profile to `profile`.
class HorizonDialog : public BaseDialog
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2011;
    enum {
        IdTable = 101,
        IdSketch,
        IdInsert,
        IdDelete,
        IdHeight,
        IdDistance,
        IdFrom,
        IdTo,
        IdObstacle,
        IdImport,
        IdExport,
        IdObstacleText,
        IdHeightLabel,
        IdDistanceLabel,
        IdFromLabel,
        IdToLabel,
    };

    HorizonDialog(QWidget *parent, const QString &ort, HorizonProfile &profile, SaveFolder &saves);

    static const DialogTemplate &Template();

    QTableWidget *Table() const { return Points; }
    HorizonSketch *Sketch() const { return Panorama; }
    // The table's profile, or nothing (and `message` the first fault).
    std::optional<HorizonProfile> TableProfile(QString *message) const;
    void ShowProfile(const HorizonProfile &profile);

    void HandleCommand(int id) override;
    bool CanClose() override;

    void Import(const QString &path);
    void Export(const QString &path);
    void AddObstacle();

protected:
    // The files chosen in the system's file dialogs; tests answer them.
    virtual QString AskImportFile();
    virtual QString AskExportFile();

private:
    void InsertPoint();
    void DeletePoint();
    void Refused(const QString &text);
    void TableEdited();

    HorizonProfile &Result;
    SaveFolder &Saves;
    QTableWidget *Points = nullptr;
    HorizonSketch *Panorama = nullptr;
    bool Filling = false;
};
