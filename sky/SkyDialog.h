// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BaseDialog.h"
#include "app/StatusLineNote.h"
#include "sky/SkyDialogFields.h"

class StatusWindow;

// The dialog "CALCHIMMEL" ("Himmel grafisch darstellen"): date, time and
// time zone of a sky window. While it exists the status line names the
// place the sky is shown for.
class SkyDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum { IdYear = 2040, IdMonth = 2041, IdDay = 2042, IdTime = 2043, IdZone = 2044 };
    static constexpr int HelpContextNumber = 2000;

    // `statusLine` may be null; `fields` is the transfer record.
    SkyDialog(QWidget *parent, StatusWindow *statusLine, const QString &placeName, SkyDialogFields &fields);

    static const DialogTemplate &Template();

    bool CanClose() override;

private:
    StatusLineNote PlaceNote;
};
