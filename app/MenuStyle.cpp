// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/MenuStyle.h"

#include <QPainter>
#include <QStyleOptionMenuItem>

int MenuStyle::styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                         QStyleHintReturn *returnData) const
{
    if (hint == QStyle::SH_Menu_AllowActiveAndDisabled)
        return 1;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
}

void MenuStyle::drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                            const QWidget *widget) const
{
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    const bool selected = item && (item->state & State_Selected);
    if (element == CE_MenuItem && selected && !(item->state & State_Enabled)) {
        // The base style draws no bar under a grayed item: draw it here,
        // the item's text grayed on top of it.
        painter->fillRect(item->rect, item->palette.brush(QPalette::Active, QPalette::Highlight));
        QStyleOptionMenuItem unselected = *item;
        unselected.state &= ~State_Selected;
        QProxyStyle::drawControl(element, &unselected, painter, widget);
        return;
    }
    if (element == CE_MenuBarItem && selected && widget && widget->hasFocus()) {
        // The menu bar has the keyboard: its current title is drawn as
        // the base style draws the title of an open popup.
        QStyleOptionMenuItem pressed = *item;
        pressed.state |= State_Sunken;
        QProxyStyle::drawControl(element, &pressed, painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}
