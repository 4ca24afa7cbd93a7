// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/TabStopDelegate.h"

#include <QApplication>
#include <QPainter>
#include <QTextOption>

// Paints list items in two steps: the style draws everything but the text, then the text is drawn
// with the tab stops into the rectangle the style reserves for it.
TabStopDelegate::TabStopDelegate(const QList<qreal> &tabStops, QObject *parent)
    : QStyledItemDelegate(parent), TabStops(tabStops)
{
}

void TabStopDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    QStyleOptionViewItem item(option);
    initStyleOption(&item, index);
    const QString text = item.text;
    // An empty text keeps the style from drawing it a first time without the tab stops.
    item.text.clear();
    const QStyle *style = item.widget ? item.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, item.widget);

    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, item.widget);
    QTextOption layout(Qt::AlignLeft | Qt::AlignVCenter);
    layout.setTabArray(TabStops);
    layout.setWrapMode(QTextOption::NoWrap);
    const bool selected = (item.state & QStyle::State_Selected) != 0;
    // The painter is shared with the following items, so its font and pen are put back.
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(QPalette::Normal, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textRect, text, layout);
    painter->restore();
}
