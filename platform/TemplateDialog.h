// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DialogTemplate.h"

#include <QDialog>
#include <QMap>

#include <map>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QListWidget;
class QValidator;

// A modal dialog built from a DialogTemplate. Push buttons send their
// control id to HandleCommand: 1 is OK (check the validators, copy the
// controls into the transfer record, close), 2 is cancel (close, nothing
// copied). The transfer record is a set of fields bound to control ids;
// it is copied into the controls when the dialog is set up and out of
// them on OK, in control-id order.
class TemplateDialog : public QDialog
{
    Q_OBJECT

public:
    enum { IdOk = 1, IdCancel = 2 };

    TemplateDialog(QWidget *parent, const DialogTemplate &dialogTemplate);

    QWidget *Control(int id) const;
    QLineEdit *Edit(int id) const;
    QAbstractButton *Button(int id) const;
    QListWidget *ListBox(int id) const;
    QComboBox *ComboBox(int id) const; // a list box that drops down

    // The edit takes ownership of the validator.
    void SetValidator(int id, QValidator *validator);

    // Transfer fields: the text of an edit or label (cut to the edit's
    // length), the state of a check box or radio button (1 = ticked).
    void BindText(int id, QString *text);
    void BindCheck(int id, quint16 *state);

    void TransferToControls();
    void TransferFromControls();

    // The OK check. Here: every edit with a validator, in control-id order;
    // the first one whose text is not acceptable gets the focus and the
    // answer is false. Dialogs whose validators have messages replace it.
    virtual bool CanClose();

    // A push button was clicked (or Return / Escape chose OK / cancel).
    virtual void HandleCommand(int id);

    // Escape and the window's close button: cancel.
    void reject() override;

protected:
    // Called once, after the transfer into the controls, when the dialog is
    // first shown: the place for a dialog's own set-up.
    virtual void SetupWindow() {}

    void showEvent(QShowEvent *event) override;

private:
    // The focus goes to the control a dialog's set-up gave it, else to the
    // first one that takes it; an edit that gets it has its whole text
    // selected, as an edit reached by Tab has.
    void FocusFirstControl();

    struct TransferField
    {
        QString *Text = nullptr;
        quint16 *State = nullptr;
    };

    QMap<int, QWidget *> Controls;
    std::map<int, TransferField> Transfer;
    bool SetUp = false;
};
