// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BaseDialog.h"

// The dialog "OPTIONEN" ("Einstellungen"): its transfer record is
// ProgramOptions, one word per control 101 to 108. The caller saves and
// applies the options when it ends with OK.
class OptionsDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum { HelpContextId = 2004 };

    explicit OptionsDialog(QWidget *parent);

    static const DialogTemplate &Template();
};
