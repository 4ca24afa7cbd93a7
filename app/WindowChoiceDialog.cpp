// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowChoiceDialog.h"

#include "app/Commands.h"

#include <QGuiApplication>
#include <QListWidget>
#include <QScrollBar>
#include <QScreen>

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
    : BaseDialog(parent, Template(), Cmd::MoreWindows), Titles(titles), ChosenRow(active)
{
    connect(ListBox(IdWindows), &QListWidget::itemDoubleClicked, this, [this] { HandleCommand(IdOk); });
}

void WindowChoiceDialog::SetupWindow()
{
    QListWidget *list = ListBox(IdWindows);
    // Each title carries its window's number, so that windows of the same
    // title can be told apart.
    for (int row = 0; row < Titles.size(); ++row)
        list->addItem(QStringLiteral("%1 %2").arg(row + 1).arg(Titles[row]));
    WidenForLongestTitle();
    list->setCurrentRow(ChosenRow);
    list->setFocus();
}

void WindowChoiceDialog::WidenForLongestTitle()
{
    QListWidget *list = ListBox(IdWindows);
    int longest = 0;
    for (int row = 0; row < list->count(); ++row)
        longest = std::max(longest, list->fontMetrics().horizontalAdvance(list->item(row)->text()));
    const int frame = list->width() - list->viewport()->width();
    const int scrollBar = list->verticalScrollBar()->sizeHint().width();
    int extra = longest + frame + scrollBar + list->spacing() * 2 + 8 - list->width();
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        extra = std::min(extra, screen->availableGeometry().width() * 9 / 10 - width());
    if (extra <= 0)
        return;
    list->resize(list->width() + extra, list->height());
    for (int id : {int(IdOk), int(IdCancel)})
        Control(id)->move(Control(id)->x() + extra, Control(id)->y());
    setFixedWidth(width() + extra);
}

void WindowChoiceDialog::HandleCommand(int id)
{
    // Stored before the base class handles the command. Other commands leave the initial row in
    // place, so Chosen() alone does not tell a cancelled dialog from a confirmed one.
    if (id == IdOk)
        ChosenRow = ListBox(IdWindows)->currentRow();
    BaseDialog::HandleCommand(id);
}
