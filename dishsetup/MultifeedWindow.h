// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dish/MultifeedReport.h"
#include "dishsetup/InstallerWindow.h"

// The window "OXMULTIFEEDWIN", titled "Multifeed für <satellites> in
// <place>": the dish, then for each further feed the angle seen from the
// place, the LNB offset and its side, the elevation difference and the
// expected loss with its assumption; the CSV has one row a further feed.
class MultifeedWindow : public InstallerWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2570;

    MultifeedWindow(QWidget *parent, Printer *printer, const MultifeedReport &report);
};
