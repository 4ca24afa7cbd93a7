// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BaseDialog.h"
#include "app/StatusLineNote.h"
#include "satellites/SatelliteSelection.h"

class StatusWindow;
struct SkyDialogFields;

// The dialog "CALCSATHIMMEL" ("Satellit am Himmel zeigen"): a satellite
// from the satellite file and the moment to show it at. The list takes no
// part in the transfer: choosing a line sets `selection` at once, and OK
// without a choice keeps the satellite chosen last, which the list opens
// with selected and in view. While the dialog
// exists the status line names the place the sky is shown for.
class SatelliteDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum {
        IdSatellite = 2060,
        IdYear = 2061,
        IdMonth = 2062,
        IdDay = 2063,
        IdTime = 2064,
        IdZone = 2065,
    };
    static constexpr int HelpContextNumber = 2002;

    // `statusLine` may be null, where the dialog names the place `ort`; the
    // list shows the satellite file `satelliteFile`; `fields` is the
    // transfer record.
    SatelliteDialog(QWidget *parent, StatusWindow *statusLine, const QString &ort, const QString &satelliteFile,
                    SkyDialogFields &fields, SatelliteSelection &selection);

    static DialogTemplate Template();

protected:
    void SetupWindow() override;

private:
    void Choose();

    StatusLineNote PlaceNote;
    QString SatelliteFilePath;
    SatelliteSelection &Selection;
};
