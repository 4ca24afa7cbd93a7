// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BaseDialog.h"
#include "app/StatusLineNote.h"

#include <QString>

struct SatelliteSelection;

class StatusWindow;
struct DishPointingFields;

// The dialog "ANTENNENDLG" ("Antennenausrichtung"): a satellite from the
// satellite file, the dish (diameter and frequency) and the offset angle
// of an offset dish (0 to 35 degrees), which the measured width and height
// of the dish's rim fill in. The satellite chosen last here is
// chosen again when the file still holds its line; at the first call the
// one chosen last in the satellite dialog (`preferredName` at
// `preferredLongitude`), else the first one. While the dialog exists the
// status line names the place.
class DishPointingDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum {
        IdSatellite = 2080,
        IdDiameter = 2081,
        IdFrequency = 2082,
        IdOffset = 2083,
        IdDishWidth = 2084,
        IdDishHeight = 2085,
    };
    static constexpr int HelpContextNumber = 2007;

    // `statusLine` may be null; `fields` is the transfer record; the list
    // shows the satellites of the list file `satelliteFile` with the current
    // `choice` selected, else the line kept from the last OK, else the first.
    DishPointingDialog(QWidget *parent, StatusWindow *statusLine, DishPointingFields &fields, const QString &placeName,
                       const QString &satelliteFile, const SatelliteSelection &choice);

    static const DialogTemplate &Template();

    // The fields' checks, then that a satellite is chosen.
    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void Choose();
    void MeasureOffset();

    StatusLineNote PlaceNote;
    DishPointingFields &Fields;
    QString SatelliteFilePath;
    const SatelliteSelection &Choice;
};
