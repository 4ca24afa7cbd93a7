// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/BaseDialog.h"

#include <QPixmap>
#include <QTimer>

#include <array>

// The about box "ABOUT": the program's name, the operating system, the
// available memory, and the moon running through its phases (icons 2000
// to 2007, one step every 150 ms) while the box is open.
class AboutDialog : public BaseDialog
{
    Q_OBJECT

public:
    enum { IdSystem = 101, IdResources = 102, IdMemory = 103 };
    static constexpr int FrameCount = 8;
    static constexpr int StepMilliseconds = 150;
    static const QPoint IconPosition; // client pixels

    explicit AboutDialog(QWidget *parent);

    static const DialogTemplate &Template();

    // One animation step: the next icon, after the eighth the first again.
    void Tick();
    // The icon shown (0 for 2000 ... 7 for 2007), -1 before the first step.
    int ShownFrame() const { return Shown; }
    const QPixmap &Icon(int frame) const { return Icons.at(frame); }

protected:
    void SetupWindow() override;
    void paintEvent(QPaintEvent *event) override;

private:
    std::array<QPixmap, FrameCount> Icons;
    QTimer Timer;
    int Frame = 0;
    int Shown = -1;
};
