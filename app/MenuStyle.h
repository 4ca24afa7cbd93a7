// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

// The look of the frame's menus: a grayed item is highlighted like any
// other, so that moving over it shows its hint in the status line and the
// highlight bar shows which item the hint belongs to; the title of the menu
// bar reached by keyboard (Alt, the arrow keys) is highlighted even while
// its popup is closed.
class MenuStyle : public QProxyStyle
{
    Q_OBJECT

public:
    int styleHint(StyleHint hint, const QStyleOption *option = nullptr,
                  const QWidget *widget = nullptr,
                  QStyleHintReturn *returnData = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget = nullptr) const override;
};
