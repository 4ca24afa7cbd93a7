// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/DrawingObjects.h"

#include <QFont>
#include <QPoint>
#include <QPolygon>
#include <QRect>
#include <QSize>

class QPainter;
class QPaintDevice;

// What a device context draws on: a raster display (window, grabbed
// picture) or a printer page. Pixels and Millimetres are the drawable area;
// PainterScale is how many units of the underlying painter one device unit
// of this context covers (1 except for a window printed scaled to a page).
struct DeviceInfo
{
    enum class Technology { RasterDisplay = 1, RasterPrinter = 2 };

    Technology Kind = Technology::RasterDisplay;
    QSize Pixels;
    QSize Millimetres;
    int DotsPerInch = 96;
    double PainterScale = 1.0;

    static DeviceInfo ForDisplay(const QPaintDevice &device);
    static DeviceInfo ForPrinter(const QPaintDevice &device);
};

enum class DeviceCap { Technology, HorzSize, VertSize, HorzRes, VertRes, LogPixelsX, LogPixelsY };
enum class MapMode { Text, Anisotropic };
enum class BackgroundMode { Transparent, Opaque };
// Copy draws with the pen and brush colours; Invert turns the pixels under
// the pen to their inverse (on devices that cannot, it draws like Copy).
enum class DrawMode { Copy, Invert };

struct TextMetrics
{
    int tmHeight = 0;
    int tmAscent = 0;
    int tmDescent = 0;
    int tmInternalLeading = 0;
    int tmExternalLeading = 0;
    int tmAveCharWidth = 0;
    int tmMaxCharWidth = 0;
};

// Flags of DrawText, combined with |.
namespace TextFormat
{
enum : unsigned {
    Left = 0x00,
    Top = 0x00,
    Center = 0x01,
    Right = 0x02,
    VCenter = 0x04,
    Bottom = 0x08,
    SingleLine = 0x20,
    NoClip = 0x100,
};
}

// The drawing context of every window paint and printout: logical
// coordinates mapped to the device (pixels, or anisotropic with window and
// viewport extents and origins), the selected pen, brush and font, text
// colours and background mode, and the drawing operations with the geometry
// the program's drawing code is written for: Rectangle and Ellipse leave out
// the right and bottom edge of their box, text is placed by its top-left
// corner, and text under a stretched mapping keeps its proportions.
// It works on a QPainter that it leaves as it found it.
class DeviceContext
{
public:
    DeviceContext(QPainter &painter, const DeviceInfo &device);
    ~DeviceContext();
    DeviceContext(const DeviceContext &) = delete;
    DeviceContext &operator=(const DeviceContext &) = delete;

    int GetDeviceCaps(DeviceCap cap) const;
    bool IsPrinter() const { return Device.Kind == DeviceInfo::Technology::RasterPrinter; }

    MapMode SetMapMode(MapMode mode);
    QSize SetWindowExt(int width, int height);
    QSize SetViewportExt(int width, int height);
    QPoint SetWindowOrg(int x, int y);
    QPoint SetViewportOrg(int x, int y);
    QPoint WindowOrg() const { return WindowOrigin; }

    QPoint LPtoDP(QPoint point) const;
    QPoint DPtoLP(QPoint point) const;
    QRect LPtoDP(const QRect &rect) const;
    QRect DPtoLP(const QRect &rect) const;

    Pen SelectObject(const Pen &pen);
    Brush SelectObject(const Brush &brush);
    Font SelectObject(const Font &font);
    const Pen &CurrentPen() const { return SelectedPen; }
    const Brush &CurrentBrush() const { return SelectedBrush; }
    const Font &CurrentFont() const { return SelectedFont; }

    QColor SetTextColor(const QColor &color);
    QColor SetBkColor(const QColor &color);
    BackgroundMode SetBkMode(BackgroundMode mode);
    DrawMode SetROP2(DrawMode mode);

    QPoint MoveTo(int x, int y);
    void LineTo(int x, int y);
    void Rectangle(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // Counter-clockwise along the ellipse of the box, from where the ray
    // from its centre to (xStart, yStart) meets it to the ray's end at
    // (xEnd, yEnd).
    void Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd);
    void Polygon(const QPolygon &points);
    void SetPixel(int x, int y, const QColor &color);
    void TextOut(int x, int y, const QString &text);
    // TextOut with the letters condensed as far as the text needs to end
    // within `width` of x (down to half their width); a text that fits
    // comes out as TextOut draws it.
    void TextOutWithin(int x, int y, const QString &text, int width);
    void DrawText(const QString &text, const QRect &rect, unsigned format);

    TextMetrics GetTextMetrics() const;
    QSize GetTextExtent(const QString &text) const;

    // For drawing that the operations above do not cover (bitmaps): the
    // painter, with device units of this context as its coordinates.
    QPainter &Painter() { return Paint; }

private:
    double ScaleX() const;
    double ScaleY() const;
    int DeviceWidth(int logicalWidth) const;
    QRect DeviceBox(int left, int top, int right, int bottom) const;
    QFont RealiseFont() const;
    int DevicePixelsOf(int stockDisplayPixels) const;
    void ApplyPen();
    void ApplyBrush();
    void ApplyDrawMode();
    void DrawTextLine(const QString &line, const QRect &box, unsigned format, int top);
    void DrawTextAt(QPoint topLeft, const QFont &font, const QString &text);

    static constexpr int MinimumStretch = 50; // percent of the font's own width
    static constexpr int StretchStep = 2;

    QPainter &Paint;
    DeviceInfo Device;
    MapMode Mode = MapMode::Text;
    QSize WindowExtent { 1, 1 };
    QSize ViewportExtent { 1, 1 };
    QPoint WindowOrigin;
    QPoint ViewportOrigin;
    QPoint Position;
    Pen SelectedPen;
    Brush SelectedBrush;
    Font SelectedFont = Font::DeviceDefault();
    QColor TextColor = Qt::black;
    QColor BkColor = Qt::white;
    BackgroundMode BkMode = BackgroundMode::Opaque;
    DrawMode Rop = DrawMode::Copy;
};
