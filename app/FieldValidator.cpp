// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FieldValidator.h"

#include "platform/MessageBox.h"

#include <QCoreApplication>
#include <QLineEdit>

// Shows a validator's own message, and runs the check over a dialog's edits that stops at the
// first failing field.
void FieldValidator::Error() const
{
    ShowMessage(nullptr, ErrorText(), QCoreApplication::translate("FieldValidator", "Validator"), MessageButtons::Ok, MessageIcon::Exclamation);
}

bool CheckValidatedFields(QWidget *dialog)
{
    // The search is recursive, so edits inside group boxes count too.
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
        const auto *validator = qobject_cast<const FieldValidator *>(edit->validator());
        // Edits with no validator, or one of another class, pass.
        if (validator == nullptr || validator->IsValid(edit->text()))
            continue;
        validator->Error();
        edit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}
