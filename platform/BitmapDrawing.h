// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

class DeviceContext;
class StretchCache;

// The two bitmap drawing operations of the program. Both take the bitmap
// by reference without keeping it, draw nothing for a null bitmap, and
// leave the device context as they found it.

// Fills the rectangle left, top, right, bottom (logical units of the
// context) with the whole bitmap, stretched. On a display the stretched
// picture is kept in `cache` per bitmap and target size, so repainting a
// window of unchanged size does not stretch again.
void DrawBitmapStretched(DeviceContext &dc, int left, int top, int right, int bottom, const QImage &bitmap,
                         StretchCache &cache);

// Draws the whole bitmap at its own size with its top-left corner at x, y.
void DrawBitmapAt(DeviceContext &dc, int x, int y, const QImage &bitmap);
