// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QKeySequence>
#include <QString>

#include <vector>

// The menu "MENU" and the accelerators "ORTOLANACC" as data.
struct MenuItem
{
    int Id = 0;        // 0 = separator
    QString Text;      // with its & mnemonic and "\t" key text
    bool Checkable = false;
};

struct MenuPopup
{
    QString Title;
    std::vector<MenuItem> Items;
};

struct Accelerator
{
    QKeySequence Key;
    int Id = 0;
};

// The menu's texts are German, marked for the catalogue in the context
// "MainMenu"; MenuText gives a title's or an item's text as it is shown.
const std::vector<MenuPopup> &MainMenu();
QString MenuText(const QString &text);
const std::vector<Accelerator> &Accelerators();

// Position of the popup "&Fenster", where the open windows are listed.
constexpr int WindowMenuPosition = 6;
