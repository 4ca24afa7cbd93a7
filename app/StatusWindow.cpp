// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusWindow.h"

#include <QFontMetrics>
#include <QPainter>

namespace
{
// Paints a one-line status bar with a black border and a sunken bevel around bold text.
// SetStatusText stores the text and schedules a repaint, and paintEvent lets ShownText decide
// which text to draw. The bold font made in the constructor serves both StatusHeight and the
// painting, so the height fits the text.
const QColor LightGray(192, 192, 192);
const QColor Gray(128, 128, 128);
}

StatusWindow::StatusWindow(QWidget *parent, const QString &idleText)
    : QWidget(parent), Idle(idleText)
{
    StatusFont = font();
    StatusFont.setWeight(QFont::Bold);
}

void StatusWindow::SetStatusText(const QString &text)
{
    CurrentText = text.left(MaxText);
    update();
}

int StatusWindow::StatusHeight() const
{
    return QFontMetrics(StatusFont).height() + 8;
}

void StatusWindow::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), LightGray);
    // The window border; the client area lies one pixel inside it.
    painter.setPen(Qt::black);
    // A one-pixel pen draws the right and bottom edges just outside the rectangle given, so it is
    // shrunk to keep them inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.translate(1, 1);

    const int clientWidth = width() - 2;
    const int clientHeight = height() - 2;
    // Positions count from the client area: a widget 30 pixels high has a clientHeight of 28, and
    // the bevel runs from 2 to 25.
    const int left = 4, top = 2, right = clientWidth - 4, bottom = clientHeight - 3;
    painter.setPen(Gray);
    painter.drawLine(left, bottom, left, top);
    painter.drawLine(left, top, right, top);
    painter.setPen(Qt::white);
    painter.drawLine(right, top, right, bottom);
    painter.drawLine(right, bottom, left, bottom);

    painter.setPen(Qt::black);
    painter.setFont(StatusFont);
    const QRect clip(left, top, right - left - 2, bottom - top);
    painter.setClipRect(clip);
    painter.drawText(QRect(8, 3, clip.right() - 8, clientHeight), Qt::AlignLeft | Qt::AlignTop,
                     ShownText());
}
