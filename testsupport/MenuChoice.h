// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/MainFrame.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

// How a user chooses an item of the frame's menu.
enum class MenuWay
{
    Mouse,    // a click on the popup's title, then on the item
    Mnemonic, // Alt with the title's letter, then the item's letter
    Arrows,   // Alt with the title's letter, down to the item, Return
};

// Chooses command `id` from the menu bar's popup at `position` the way
// given, through the real menu bar and popup. The frame must be active.
// False when the popup did not open.
inline bool ChooseFromMenu(MainFrame &frame, int position, int id, MenuWay way)
{
    QMenuBar *bar = frame.menuBar();
    QAction *title = bar->actions().value(position);
    QMenu *menu = frame.Popup(position);
    QAction *item = frame.CommandAction(id);
    if (!title || !menu || !item)
        return false;
    if (way == MenuWay::Mouse)
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    else
        QTest::keySequence(&frame, QKeySequence::mnemonic(title->text()));
    if (!QTest::qWaitFor([menu] { return menu->isVisible(); }))
        return false;
    switch (way) {
    case MenuWay::Mouse:
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(item).center());
        break;
    case MenuWay::Mnemonic:
        QTest::keyClick(menu, QKeySequence::mnemonic(item->text())[0].key());
        break;
    case MenuWay::Arrows:
        for (qsizetype step = 0; step < menu->actions().size() && menu->activeAction() != item; ++step)
            QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        break;
    }
    return true;
}
