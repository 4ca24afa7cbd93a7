// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QValidator>

class QWidget;

// A validator of a dialog's edit field: it refuses keystrokes that cannot
// belong to a valid text, and tells on OK whether the whole text is valid and
// which message a failing field shows. The edit owns it (create it with the
// edit as parent).
class FieldValidator : public QValidator
{
    Q_OBJECT

public:
    using QValidator::QValidator;

    virtual bool IsValid(const QString &text) const = 0;
    virtual QString ErrorText() const = 0;

    // The validator's message box: caption "Validator", exclamation icon,
    // OK button, no owner window.
    void Error() const;
};

// The OK check of a dialog: tests every line edit with a FieldValidator, in
// the order the edits were created; the first field that fails shows its
// message and gets the focus, and the result is false (the dialog stays
// open). True when all fields pass.
bool CheckValidatedFields(QWidget *dialog);
