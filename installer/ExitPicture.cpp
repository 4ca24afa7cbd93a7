// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/ExitPicture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

// Paints one pixmap at its own size and swaps it on a left click. The paths go through tr, so a
// translation can name other pictures.
ExitPicture::ExitPicture(QWidget *parent)
    : QWidget(parent), Shown(tr(":/installer/EXIT1.bmp"))
{
    setObjectName(QStringLiteral("KVBitmapWindow"));
    resize(Shown.size());
}

void ExitPicture::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, Shown);
}

void ExitPicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    Shown = QPixmap(tr(":/installer/EXIT2.bmp"));
    // Draws at once; update() would wait for the event loop, after Clicked has been handled.
    repaint();
    QApplication::beep();
    emit Clicked();
}
