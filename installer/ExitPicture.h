// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

// The exit picture in the lower right corner of the background: a left
// click shows it pressed, beeps and ends the installer.
class ExitPicture : public QWidget
{
    Q_OBJECT

public:
    explicit ExitPicture(QWidget *parent);

    const QPixmap &Picture() const { return Shown; }

signals:
    void Clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    QPixmap Shown;
};
