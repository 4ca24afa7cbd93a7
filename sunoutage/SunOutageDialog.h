// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BaseDialog.h"
#include "app/StatusLineNote.h"

class StatusWindow;
struct SunOutageFields;

// The dialog "SONNENSTOERDLG" ("Sonnenstörungen berechnen"): a satellite
// from the satellite file, the year and the dish (diameter and frequency)
// of a sun-outage search. The satellite chosen last is chosen again when
// the file still holds its line, else the first one. While the dialog
// exists the status line names the place the search is for.
class SunOutageDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum {
        IdSatellite = 2070,
        IdYear = 2071,
        IdDiameter = 2072,
        IdFrequency = 2073,
    };
    static constexpr int HelpContextNumber = 2006;
    static constexpr int FirstYear = 1900;
    static constexpr int LastYear = 2100;

    // `statusLine` may be null, where the dialog names the place `ort`; the
    // list shows the satellite file `satelliteFile`; `fields` is the
    // transfer record.
    SunOutageDialog(QWidget *parent, StatusWindow *statusLine, const QString &ort, const QString &satelliteFile,
                    SunOutageFields &fields);

    static const DialogTemplate &Template();

    // The fields' checks, then that a satellite is chosen.
    bool CanClose() override;

protected:
    void SetupWindow() override;

private:
    void ChooseKeptSatellite();
    void Choose();

    StatusLineNote PlaceNote;
    QString SatelliteFilePath;
    SunOutageFields &Fields;
};
