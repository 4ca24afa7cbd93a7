// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TemplateDialog.h"

#include "platform/DialogBuilder.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

// Builds the controls from the template, keeps them by id and routes push button clicks, Escape
// and closing through the virtual HandleCommand. Bound variables are held as plain pointers, so
// they must outlive the dialog's use of them. They have to be bound before the first show, because
// the dialog fills its controls only then. OK runs CanClose, copies the controls back and closes;
// a refused check leaves both the dialog and the bound variables as they were.
TemplateDialog::TemplateDialog(QWidget *parent, const DialogTemplate &dialogTemplate)
    : QDialog(parent)
{
    Controls = DialogBuilder::Build(*this, dialogTemplate);
    if (parent) {
        // Only the top left corner is used, hence the zero size. It counts from the parent's
        // corner and is mapped to the screen; without a parent the template's position is not
        // applied.
        const QRect place = DialogBuilder::ToPixels(
            dialogTemplate.X, dialogTemplate.Y, 0, 0,
            DialogBuilder::BaseUnits(DialogBuilder::TemplateFont(dialogTemplate)));
        move(parent->mapToGlobal(place.topLeft()));
    }
    for (const DialogControl &control : dialogTemplate.Controls) {
        if (control.Kind != ControlKind::PushButton)
            continue;
        const int id = control.Id;
        connect(Button(id), &QAbstractButton::clicked, this, [this, id] { HandleCommand(id); });
    }
}

QWidget *TemplateDialog::Control(int id) const
{
    return Controls.value(id, nullptr);
}

QLineEdit *TemplateDialog::Edit(int id) const
{
    // Null comes back both for an unknown id and for a control of another type; the other typed
    // lookups behave alike.
    return qobject_cast<QLineEdit *>(Control(id));
}

QAbstractButton *TemplateDialog::Button(int id) const
{
    return qobject_cast<QAbstractButton *>(Control(id));
}

QListWidget *TemplateDialog::ListBox(int id) const
{
    return qobject_cast<QListWidget *>(Control(id));
}

QComboBox *TemplateDialog::ComboBox(int id) const
{
    return qobject_cast<QComboBox *>(Control(id));
}

void TemplateDialog::SetValidator(int id, QValidator *validator)
{
    QLineEdit *edit = Edit(id);
    if (!edit) {
        // The validator is taken over even when no such edit exists, so the caller must not use it
        // after this call.
        delete validator;
        return;
    }
    validator->setParent(edit);
    edit->setValidator(validator);
}

void TemplateDialog::BindText(int id, QString *text)
{
    Transfer[id] = TransferField{text, nullptr};
}

void TemplateDialog::BindCheck(int id, quint16 *state)
{
    Transfer[id] = TransferField{nullptr, state};
}

void TemplateDialog::TransferToControls()
{
    for (const auto &[id, field] : Transfer) {
        QWidget *control = Control(id);
        // A set State pointer marks a check field, otherwise Text is the one that is set.
        if (field.State) {
            if (auto *button = qobject_cast<QAbstractButton *>(control))
                button->setChecked(*field.State != 0);
        } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            // With a maximum length of 5, "Hamburg" appears as "Hambu", and an OK without edits
            // stores "Hambu".
            edit->setText(field.Text->left(edit->maxLength()));
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            label->setText(*field.Text);
        }
    }
}

void TemplateDialog::TransferFromControls()
{
    for (const auto &[id, field] : Transfer) {
        QWidget *control = Control(id);
        if (field.State) {
            if (auto *button = qobject_cast<QAbstractButton *>(control))
                *field.State = button->isChecked() ? 1 : 0;
        } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            *field.Text = edit->text();
        }
    }
}

bool TemplateDialog::CanClose()
{
    for (auto it = Controls.cbegin(); it != Controls.cend(); ++it) {
        auto *edit = qobject_cast<QLineEdit *>(it.value());
        if (!edit || !edit->validator())
            continue;
        // validate may alter the string and position it is given, so it works on a copy and the
        // edit keeps what was typed.
        QString text = edit->text();
        int position = 0;
        if (edit->validator()->validate(text, position) == QValidator::Acceptable)
            continue;
        edit->setFocus();
        return false;
    }
    return true;
}

void TemplateDialog::HandleCommand(int id)
{
    if (id == IdOk) {
        if (!CanClose())
            return;
        TransferFromControls();
        done(IdOk);
    } else if (id == IdCancel) {
        // exec() then returns 2, not QDialog::Rejected, which is 0.
        done(IdCancel);
    }
}

void TemplateDialog::showEvent(QShowEvent *event)
{
    if (!SetUp) {
        // Showing the dialog again after hiding it keeps what the user entered.
        SetUp = true;
        TransferToControls();
        // Runs after the transfer so that it can adjust the filled controls, and before the focus
        // step so that a focus it sets is respected.
        SetupWindow();
        FocusFirstControl();
    }
    QDialog::showEvent(event);
}

void TemplateDialog::FocusFirstControl()
{
    QWidget *first = focusWidget();
    // The focus chain is a ring, so coming back to the dialog means that no control qualified.
    for (QWidget *next = nextInFocusChain(); !first && next != this; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isEnabled() && !next->isHidden())
            first = next;
    }
    if (!first)
        return;
    first->setFocus(Qt::TabFocusReason);
    // The window is not active yet, so the edit hears of its focus only on
    // activation, which selects nothing: typing replaces the whole field.
    if (auto *edit = qobject_cast<QLineEdit *>(first))
        edit->selectAll();
}

void TemplateDialog::reject()
{
    HandleCommand(IdCancel);
}
