// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/BaseDialog.h"

#include "app/FieldValidator.h"

#include <QShortcut>

// F1 is turned into command IdHelp, so the key and a button with that id share one path through
// HandleCommand, which emits HelpRequested with the stored context and passes other ids to
// TemplateDialog.
BaseDialog::BaseDialog(QWidget *parent, const DialogTemplate &dialogTemplate, int helpContext)
    : TemplateDialog(parent, dialogTemplate), Context(helpContext)
{
    auto *helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, this, [this] { HandleCommand(IdHelp); });
}

void BaseDialog::HandleCommand(int id)
{
    if (id != IdHelp) {
        TemplateDialog::HandleCommand(id);
        return;
    }
    emit HelpRequested(Context);
}

bool BaseDialog::CanClose()
{
    return CheckValidatedFields(this);
}
