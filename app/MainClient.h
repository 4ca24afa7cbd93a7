// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMdiArea>

// The MDI client of the main frame, with both scroll bars. It lays out the
// children itself for the window menu's arrangement commands.
class MainClient : public QMdiArea
{
    Q_OBJECT

public:
    explicit MainClient(QWidget *parent);

    // Children that are not minimised, side by side (vertical = true) or one
    // above the other, over the area left free by the minimised ones.
    void Tile(bool vertical);
    // Minimised children in rows along the bottom edge, from the left.
    void ArrangeIcons();
    void MinimizeAll();
    void RestoreAll();
    // Makes `child` no larger than the visible client area and moves it
    // inside, so that its frame and buttons stay within reach (once the
    // client is shown).
    void FitIntoView(QMdiSubWindow *child) const;
};
