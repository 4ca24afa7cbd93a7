// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ToolButton.h"

namespace
{
// Draws a speedbar button pixel by pixel into the client picture and keeps its mouse and enabled
// state. The constructor and SetPosition derive the edges from the picture size, and HitTest and
// Paint both work from those edges. A click runs LeftDown, then MouseMove while the button is
// held, then LeftUp; Captured marks that span and Pressed selects the sunken look.
const QRgb Black = qRgb(0, 0, 0);
const QRgb White = qRgb(255, 255, 255);
const QRgb Gray = qRgb(128, 128, 128);
const QRgb LightGray = qRgb(192, 192, 192);

void SetPixel(QImage &image, int x, int y, QRgb colour)
{
    if (image.rect().contains(x, y))
        image.setPixel(x, y, colour);
}

// A horizontal or vertical line from (x0, y0) up to but not including
// (x1, y1), as the platform's line drawing does.
void Line(QImage &image, int x0, int y0, int x1, int y1, QRgb colour)
{
    // Each step is -1, 0 or 1, so the loop reaches its end only on horizontals, verticals and
    // exact diagonals; equal end points draw nothing.
    const int dx = (x1 > x0) - (x1 < x0);
    const int dy = (y1 > y0) - (y1 < y0);
    for (int x = x0, y = y0; x != x1 || y != y1; x += dx, y += dy)
        SetPixel(image, x, y, colour);
}

// Black frame around a light gray face; right and bottom exclusive.
void FramedRectangle(QImage &image, int left, int top, int right, int bottom)
{
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const bool edge = x == left || x == right - 1 || y == top || y == bottom - 1;
            SetPixel(image, x, y, edge ? Black : LightGray);
        }
    }
}

// destination AND (pattern OR source), channel by channel.
QRgb GrayedPixel(QRgb destination, QRgb pattern, QRgb source)
{
    // On the light gray face (192) a black source pixel becomes 192 & 128 = 128 under a gray brush
    // pixel and stays 192 under a white one; a white source pixel leaves 192 either way.
    return qRgb(qRed(destination) & (qRed(pattern) | qRed(source)),
                qGreen(destination) & (qGreen(pattern) | qGreen(source)),
                qBlue(destination) & (qBlue(pattern) | qBlue(source)));
}
} // namespace

ToolButton::ToolButton(const QImage &bitmap, int command, int left, int top)
    : Bitmap(bitmap.convertToFormat(QImage::Format_RGB32)), Command(command)
{
    SetPosition(left, top);
}

const QImage &ToolButton::GrayingPattern()
{
    // Loaded once, on the first call; a failed load leaves a null image, which Paint checks for.
    static const QImage pattern = [] {
        QImage loaded(QStringLiteral(":/shell/bitmaps/GrayingBitmap.bmp"));
        return loaded.convertToFormat(QImage::Format_RGB32);
    }();
    return pattern;
}

void ToolButton::SetPosition(int left, int top)
{
    Left = left;
    Top = top;
    // The 4 extra pixels hold the frame: a 20-pixel picture at left 2 gives Right 26. Paint also
    // draws column Right, where the next button starts, so neighbours share one black line.
    Right = left + Bitmap.width() + 4;
    Bottom = top + Bitmap.height() + 4;
}

bool ToolButton::HitTest(QPoint point) const
{
    return point.x() >= Left && point.x() < Right && point.y() >= Top && point.y() < Bottom;
}

void ToolButton::Paint(QImage &client) const
{
    const int l = Left, t = Top, r = Right, b = Bottom;
    FramedRectangle(client, l, t, r + 1, b + 1);
    int offset;
    if (Pressed) {
        Line(client, l + 1, b - 1, l + 1, t + 1, Gray);
        Line(client, l + 1, t + 1, r, t + 1, Gray);
        // One pixel further right and down than in the raised look, so the picture appears to
        // sink.
        offset = 3;
    } else {
        Line(client, l + 1, b - 1, l + 1, t + 1, White);
        Line(client, l + 1, t + 1, r - 1, t + 1, White);
        Line(client, r - 1, t + 1, r - 1, b - 1, Gray);
        Line(client, r - 1, b - 1, l + 1, b - 1, Gray);
        offset = 2;
    }
    const QImage &pattern = GrayingPattern();
    for (int y = 0; y < Bitmap.height(); ++y) {
        for (int x = 0; x < Bitmap.width(); ++x) {
            const int cx = l + offset + x, cy = t + offset + y;
            if (!client.rect().contains(cx, cy))
                continue;
            const QRgb source = Bitmap.pixel(x, y);
            if (Enabled || pattern.isNull()) {
                client.setPixel(cx, cy, source);
            } else {
                // The brush is indexed by client position, so the checkerboard runs on unbroken
                // from one button to the next.
                const QRgb brush = pattern.pixel(cx % pattern.width(), cy % pattern.height());
                client.setPixel(cx, cy, GrayedPixel(client.pixel(cx, cy), brush, source));
            }
        }
    }
}

bool ToolButton::LeftDown(QPoint point)
{
    Captured = true;
    // Starting from false lets MouseMove report the press as a change of look.
    Pressed = false;
    return MouseMove(point);
}

bool ToolButton::MouseMove(QPoint point)
{
    // Dragging off the button raises it again and dragging back sinks it, as long as the capture
    // lasts.
    const bool pressed = Captured && Enabled && HitTest(point);
    if (pressed == Pressed)
        return false;
    Pressed = pressed;
    return true;
}

bool ToolButton::LeftUp(QPoint point)
{
    const bool counts = Captured && HitTest(point) && Enabled;
    Captured = false;
    Pressed = false;
    return counts;
}

bool ToolButton::Enable(bool enabled)
{
    if (Enabled == enabled)
        return false;
    Enabled = enabled;
    return true;
}
