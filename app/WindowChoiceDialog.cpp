// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowChoiceDialog.h"

#include <QListWidget>

// Describes the window list dialog and keeps the row picked in it. The constructor stores the
// titles and the active row, SetupWindow puts them into the list, and HandleCommand reads the row
// back on OK.
const DialogTemplate &WindowChoiceDialog::Template()
{
    using K = ControlKind;
    namespace S = ControlStyle;
    static const DialogTemplate dialog{
        .Name = QStringLiteral("FENSTERWAHL"),
        .Caption = QStringLiteral(QT_TRANSLATE_NOOP("FENSTERWAHL", "Fenster auswählen")),
        .X = 40, .Y = 30, .Width = 184, .Height = 112,
        .FontName = QStringLiteral("Helv"),
        .FontPointSize = 8,
        .Controls = {
            {-1, K::Label, QStringLiteral(QT_TRANSLATE_NOOP("FENSTERWAHL", "&Fenster auswählen:")), 6, 6, 120, 8},
            {IdWindows, K::ListBox, QString(), 6, 16, 124, 90, S::Notify},
            {IdOk, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("FENSTERWAHL", "&Ok")), 136, 16, 42, 14, S::DefaultButton},
            {IdCancel, K::PushButton, QStringLiteral(QT_TRANSLATE_NOOP("FENSTERWAHL", "&Abbruch")), 136, 36, 42, 14},
        },
    };
    return dialog;
}

WindowChoiceDialog::WindowChoiceDialog(QWidget *parent, const QStringList &titles, int active)
    : BaseDialog(parent, Template(), 0), Titles(titles), ChosenRow(active)
{
    // A double click takes the same path as the Ok button, so the row is stored there too.
    connect(ListBox(IdWindows), &QListWidget::itemDoubleClicked, this, [this] { HandleCommand(IdOk); });
}

void WindowChoiceDialog::SetupWindow()
{
    QListWidget *list = ListBox(IdWindows);
    list->addItems(Titles);
    list->setCurrentRow(ChosenRow);
    list->setFocus();
}

void WindowChoiceDialog::HandleCommand(int id)
{
    // Stored before the base class handles the command. Other commands leave the initial row in
    // place, so Chosen() alone does not tell a cancelled dialog from a confirmed one.
    if (id == IdOk)
        ChosenRow = ListBox(IdWindows)->currentRow();
    BaseDialog::HandleCommand(id);
}
