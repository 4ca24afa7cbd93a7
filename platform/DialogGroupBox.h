// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QGroupBox>
#include <QPointer>

// A group box of a dialog template. Like a label, its mnemonic moves the
// focus to the control that follows it (the first control of its group).
class DialogGroupBox : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

    void SetNext(QWidget *next) { Next = next; }

protected:
    bool event(QEvent *event) override;

private:
    QPointer<QWidget> Next;
};
