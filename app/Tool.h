// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>

// One entry of the speedbar: a button or a gap. Coordinates are those of
// the speedbar's client area (inside its one-pixel border).
class Tool
{
public:
    virtual ~Tool() = default;

    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool HitTest(QPoint point) const = 0;
    // Paints the tool into the speedbar's client picture.
    virtual void Paint(QImage &client) const = 0;
    // Mouse handling of a captured tool; the answers say whether the look
    // changed. LeftUp answers whether the click counts (released on an
    // enabled tool): the speedbar then sends the command.
    virtual bool LeftDown(QPoint point) = 0;
    virtual bool MouseMove(QPoint point) = 0;
    virtual bool LeftUp(QPoint point) = 0;
    virtual bool HasCommand(int id) const = 0;
    // True when the state changed.
    virtual bool Enable(bool enabled) = 0;
    virtual void SetPosition(int left, int top) = 0;
    virtual QRect Area() const = 0;
};
