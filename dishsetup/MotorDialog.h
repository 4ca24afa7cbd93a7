// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BaseDialog.h"
#include "app/StatusLineNote.h"

class StatusWindow;
struct MotorFields;

// The dialog "MOTORDLG" ("Motoranlage"): the limit of a motor on a polar
// mount either side of the meridian, 1 to 90 degrees. While the dialog
// exists the status line names the place.
class MotorDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum { IdLimit = 2090 };
    static constexpr int HelpContextNumber = 2013;

    MotorDialog(QWidget *parent, StatusWindow *statusLine, MotorFields &fields, const QString &placeName);

    static const DialogTemplate &Template();

private:
    StatusLineNote PlaceNote;
};
