// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Tool.h"

// Empty space of a given size between speedbar buttons.
class ToolGap : public Tool
{
public:
    // The one size serves as width and height, so the gap works in a row as well as in a column.
    explicit ToolGap(int size) : Size(size) {}

    int Width() const override { return Size; }
    int Height() const override { return Size; }
    // Since a gap is never hit and has no command, a tool found by point or by command can be cast
    // to ToolButton.
    bool HitTest(QPoint) const override { return false; }
    void Paint(QImage &) const override {}
    bool LeftDown(QPoint) override { return false; }
    bool MouseMove(QPoint) override { return false; }
    bool LeftUp(QPoint) override { return false; }
    bool HasCommand(int) const override { return false; }
    bool Enable(bool) override { return false; }
    void SetPosition(int left, int top) override { Place = QPoint(left, top); }
    QRect Area() const override { return QRect(Place, QSize(Size, Size)); }

private:
    int Size;
    QPoint Place;
};
