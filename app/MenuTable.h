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

const std::vector<MenuPopup> &MainMenu();
const std::vector<Accelerator> &Accelerators();

// Position of the popup "&Fenster", where the open windows are listed.
constexpr int WindowMenuPosition = 6;
