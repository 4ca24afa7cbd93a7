// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TemplateDialog.h"

// The ancestor of every dialog of the program: a template dialog that
// carries its help context number; its button 998 "&Hilfe" asks for that
// topic of the help book (the index when the number is 0), and so does F1
// anywhere in the dialog, also in one without that button; the frame that
// runs the dialog shows it.
class BaseDialog : public TemplateDialog
{
    Q_OBJECT

public:
    enum { IdHelp = 998 };

    BaseDialog(QWidget *parent, const DialogTemplate &dialogTemplate, int helpContext);

    int HelpContext() const { return Context; }

    void HandleCommand(int id) override;
    // The OK check of the program's validators: the first failing field
    // shows its message and gets the focus.
    bool CanClose() override;

signals:
    void HelpRequested(int context);

private:
    int Context;
};
