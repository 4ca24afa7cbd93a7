// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Tool.h"

#include <QImage>

// A speedbar button: a 20 x 20 picture in a raised (or, while held, sunken)
// frame; disabled buttons show the picture grayed through the checkerboard
// pattern and send nothing.
class ToolButton : public Tool
{
public:
    ToolButton(const QImage &bitmap, int command, int left, int top);

    int Width() const override { return Right - Left; }
    int Height() const override { return Bottom - Top; }
    bool HitTest(QPoint point) const override;
    void Paint(QImage &client) const override;
    bool LeftDown(QPoint point) override;
    bool MouseMove(QPoint point) override;
    bool LeftUp(QPoint point) override;
    bool HasCommand(int id) const override { return id == Command; }
    bool Enable(bool enabled) override;
    void SetPosition(int left, int top) override;
    QRect Area() const override { return QRect(Left, Top, Right - Left + 1, Bottom - Top + 1); }

    int CommandId() const { return Command; }
    bool IsEnabled() const { return Enabled; }
    bool IsPressed() const { return Pressed; }

    // The 8 x 8 checkerboard of gray and white that grays disabled pictures.
    static const QImage &GrayingPattern();

private:
    QImage Bitmap;
    int Command;
    bool Captured = false;
    bool Pressed = false;
    bool Enabled = true;
    int Left = 0, Top = 0, Right = 0, Bottom = 0;
};
