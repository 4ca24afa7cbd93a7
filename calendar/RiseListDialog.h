// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "calendar/RiseListRequest.h"
#include "app/BaseDialog.h"
#include "app/StatusLineNote.h"

class StatusWindow;

// The dialog "CALCRISE1" ("Auf-/Untergangszeiten"): first date, number of
// days, time zone and twilight kind of a rise/set list. While it exists the
// status line names the place the list is computed for.
class RiseListDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum {
        IdYear = 2020,
        IdMonth = 2021,
        IdDay = 2022,
        IdCount = 2023,
        IdCivil = 2024,
        IdNautical = 2025,
        IdAstronomical = 2026,
        IdZone = 2027,
    };
    static constexpr int HelpContextNumber = 2001;

    // `statusLine` may be null, where the dialog names the place `ort`;
    // `request` is the transfer record.
    RiseListDialog(QWidget *parent, StatusWindow *statusLine, const QString &ort, RiseListRequest &request);

    static const DialogTemplate &Template();

    bool CanClose() override;

private:
    StatusLineNote PlaceNote;
};
