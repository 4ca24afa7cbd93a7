/*
 * Looks through the line edits of a dialog for those with a FieldValidator and stops at the first
 * invalid one, showing its message and giving it the focus.
 */
#include "locations/FieldValidator.h"

#include <QLineEdit>
#include <QMessageBox>

void FieldValidator::Error() const
{
    QMessageBox::warning(nullptr, QStringLiteral("Validator"), ErrorText());
}

bool CheckValidatedFields(QWidget *dialog)
{
    for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
        const auto *validator = qobject_cast<const FieldValidator *>(edit->validator());
        // Edits with no validator, or one of another kind, give null in the cast and pass.
        if (validator == nullptr || validator->IsValid(edit->text()))
            continue;
        validator->Error();
        edit->setFocus(Qt::OtherFocusReason);
        return false;
    }
    return true;
}
