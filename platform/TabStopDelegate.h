// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QStyledItemDelegate>

// Draws list box items whose TAB characters align the text at fixed tab
// stops (pixels from the start of the item text).
class TabStopDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    TabStopDelegate(const QList<qreal> &tabStops, QObject *parent);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    QList<qreal> TabStops;
};
