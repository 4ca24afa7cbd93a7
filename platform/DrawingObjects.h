// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QBrush>
#include <QColor>
#include <QString>

// The drawing objects a device context holds selected: pen, brush and font.
// They are plain values; selecting one into a DeviceContext copies it and
// hands back the one it replaces, so every object has exactly one owner and
// nothing outlives the paint or print that made it.

enum class PenStyle { Solid, Dash, Dot, Null };

struct Pen
{
    PenStyle Style = PenStyle::Solid;
    int Width = 0; // logical units; 0 draws one device pixel
    QColor Color = Qt::black;

    static Pen Black() { return {}; }
    static Pen White() { return { PenStyle::Solid, 0, Qt::white }; }
    static Pen Hollow() { return { PenStyle::Null, 0, Qt::black }; }
};

struct Brush
{
    QBrush Fill = QBrush(Qt::white);

    static Brush Solid(const QColor &color) { return { QBrush(color) }; }
    static Brush White() { return Solid(Qt::white); }
    static Brush Black() { return Solid(Qt::black); }
    static Brush LightGray() { return Solid(QColor(192, 192, 192)); }
    static Brush Gray() { return Solid(QColor(128, 128, 128)); }
    static Brush Hollow() { return { QBrush(Qt::NoBrush) }; }
    bool IsHollow() const { return Fill.style() == Qt::NoBrush; }
};

// A logical font description. Height and Width are logical units of the
// device context the font is selected into: a negative height asks for
// that character height, a positive one for that cell height (character
// plus internal leading), 0 for the default height. The three stock fonts
// are realised at a fixed device size instead and do not follow the mapping.
struct Font
{
    enum class Stock { None, AnsiVariable, AnsiFixed, DeviceDefault };

    int Height = 0;
    int Width = 0;
    int Weight = 400; // 400 normal, 700 bold
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;
    QString FaceName;
    Stock StockKind = Stock::None;

    static Font AnsiVariable() { return StockFont(Stock::AnsiVariable); }
    static Font AnsiFixed() { return StockFont(Stock::AnsiFixed); }
    static Font DeviceDefault() { return StockFont(Stock::DeviceDefault); }

private:
    static Font StockFont(Stock kind)
    {
        Font font;
        font.StockKind = kind;
        return font;
    }
};
