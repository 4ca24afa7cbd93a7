// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BaseDialog.h"

struct ProgramOptionsRecord;

// The dialog "OPTIONEN" ("Einstellungen"): its transfer record is the
// program's options, one word per control 101 to 108. The caller saves and
// applies the options when it ends with OK.
class OptionsDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum { HelpContextId = 2004 };

    OptionsDialog(QWidget *parent, ProgramOptionsRecord &options);

    static const DialogTemplate &Template();
};
