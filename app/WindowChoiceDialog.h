// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BaseDialog.h"

#include <QStringList>

// "Fenster auswählen", reached through "&Weitere Fenster..." in "&Fenster":
// the titles of every open window in the order they were opened, each with
// its number, the active one marked; the dialog widens for the longest
// title; OK or a double click picks the marked one.
class WindowChoiceDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum { IdWindows = 101 };

    WindowChoiceDialog(QWidget *parent, const QStringList &titles, int active);

    static const DialogTemplate &Template();

    // The row of the window picked on OK (-1 while none is marked).
    int Chosen() const { return ChosenRow; }

    void HandleCommand(int id) override;

protected:
    void SetupWindow() override;

private:
    void WidenForLongestTitle();

    QStringList Titles;
    int ChosenRow;
};
