#include "ExitPicture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

ExitPicture::ExitPicture(QWidget *parent)
    : QWidget(parent), picture_(QStringLiteral(":/installer/EXIT1.bmp"))
{
    setObjectName(QStringLiteral("KVBitmapWindow"));
    resize(picture_.size());
}

void ExitPicture::paintEvent(QPaintEvent *)
{
    QPainter(this).drawPixmap(0, 0, picture_);
}

void ExitPicture::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    picture_ = QPixmap(QStringLiteral(":/installer/EXIT2.bmp"));
    repaint();
    QApplication::beep();
    emit Clicked();
}
