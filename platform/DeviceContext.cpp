// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DeviceContext.h"

#include "platform/FontFaces.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace
{
// Cell heights of the stock fonts on a 96-dpi display, in pixels.
constexpr int AnsiFixedCell = 15;
constexpr int AnsiVariableCell = 12;
constexpr int DisplayDefaultCell = 16;
// The printer's own font: a fixed-pitch face of 12 points.
constexpr int PrinterDefaultPoints = 12;

// Pixel size of `font` whose ascent plus descent is `cellHeight` pixels.
int PixelSizeForCell(QFont font, int cellHeight)
{
    // Font height grows nearly in step with pixel size, so one measurement at 100 pixels gives the
    // ratio. If the height there is 115, a cell of 15 becomes 15 * 100 / 115 = 13.04, so 13.
    constexpr int reference = 100;
    font.setPixelSize(reference);
    const double cell = QFontMetricsF(font).height();
    return std::max(1, int(std::lround(cellHeight * reference / cell)));
}

// The average character width as the display driver reports it. The
// stock device font is a raster face, whose average width is that of the
// capital X (for a fixed-pitch face simply its pitch). An outline face
// reports the widths of the lower-case letters and the blank weighted by
// how often they occur in text. Qt's figure averages every glyph of the
// face instead, which for the Arial-compatible face is a quarter wider and
// would make everything laid out in average character widths too wide.
int AverageCharWidth(const QFont &font, bool rasterFace)
{
    const QFontMetricsF metrics(font);
    if (rasterFace)
        return std::max(1, int(std::lround(metrics.horizontalAdvance(QLatin1Char('X')))));
    static constexpr int letterWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                              56, 56, 17, 4, 49, 56, 71, 31, 10, 18, 3, 18, 2};
    constexpr int blankWeight = 166;
    double sum = blankWeight * metrics.horizontalAdvance(QLatin1Char(' '));
    for (int letter = 0; letter < 26; ++letter)
        sum += letterWeights[letter] * metrics.horizontalAdvance(QLatin1Char(char('a' + letter)));
    // The letter weights add up to 834 and the blank's 166 brings them to 1000, so this division
    // gives the weighted mean. The result is at least 1 because RealiseFont divides by it.
    return std::max(1, int(std::lround(sum / 1000.0)));
}

Qt::PenStyle QtPenStyle(PenStyle style)
{
    switch (style) {
    case PenStyle::Solid: return Qt::SolidLine;
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::Null: return Qt::NoPen;
    }
    return Qt::SolidLine;
}

// Rounds to the nearest integer, halves away from zero, so -3 / 2 gives -2. Callers widen a factor
// to long long before they multiply, which keeps large coordinates from overflowing int. The
// denominator must not be 0.
int RoundDiv(long long numerator, long long denominator)
{
    return int(std::lround(double(numerator) / double(denominator)));
}
}

// The horizontal resolution stands for both axes, and PainterScale keeps its default of 1.
DeviceInfo DeviceInfo::ForDisplay(const QPaintDevice &device)
{
    DeviceInfo info;
    info.Kind = Technology::RasterDisplay;
    info.Pixels = QSize(device.width(), device.height());
    info.Millimetres = QSize(device.widthMM(), device.heightMM());
    info.DotsPerInch = device.logicalDpiX();
    return info;
}

// Differs from a display in Kind alone, which is what makes RealiseFont choose the printer's face
// for the default font.
DeviceInfo DeviceInfo::ForPrinter(const QPaintDevice &device)
{
    DeviceInfo info = ForDisplay(device);
    info.Kind = Technology::RasterPrinter;
    return info;
}

// The painter is held by reference and must outlive this object. Its state is saved before the
// scale is applied, so the restore in the destructor takes back the scale, the hints and whatever
// the drawing methods set. A save made through Painter() has to be restored before the context
// ends, or the destructor would undo the wrong one.
DeviceContext::DeviceContext(QPainter &painter, const DeviceInfo &device)
    : Paint(painter), Device(device)
{
    Paint.save();
    Paint.scale(Device.PainterScale, Device.PainterScale);
    Paint.setRenderHint(QPainter::Antialiasing, false);
    Paint.setRenderHint(QPainter::TextAntialiasing, true);
}

DeviceContext::~DeviceContext()
{
    Paint.restore();
}

int DeviceContext::GetDeviceCaps(DeviceCap cap) const
{
    switch (cap) {
    case DeviceCap::Technology: return int(Device.Kind);
    case DeviceCap::HorzSize: return Device.Millimetres.width();
    case DeviceCap::VertSize: return Device.Millimetres.height();
    case DeviceCap::HorzRes: return Device.Pixels.width();
    case DeviceCap::VertRes: return Device.Pixels.height();
    case DeviceCap::LogPixelsX:
    case DeviceCap::LogPixelsY: return Device.DotsPerInch;
    }
    return 0;
}

MapMode DeviceContext::SetMapMode(MapMode mode)
{
    const MapMode old = Mode;
    Mode = mode;
    return old;
}

// An extent with a zero side is ignored and the old one stays in force, because ScaleX, ScaleY and
// LPtoDP divide by the window extent. Negative values are accepted and mirror the axis.
QSize DeviceContext::SetWindowExt(int width, int height)
{
    const QSize old = WindowExtent;
    if (width != 0 && height != 0)
        WindowExtent = QSize(width, height);
    return old;
}

// Zero is refused here as well: DPtoLP divides by this extent, and the text measurements divide by
// the scale made from it.
QSize DeviceContext::SetViewportExt(int width, int height)
{
    const QSize old = ViewportExtent;
    if (width != 0 && height != 0)
        ViewportExtent = QSize(width, height);
    return old;
}

QPoint DeviceContext::SetWindowOrg(int x, int y)
{
    const QPoint old = WindowOrigin;
    WindowOrigin = QPoint(x, y);
    return old;
}

QPoint DeviceContext::SetViewportOrg(int x, int y)
{
    const QPoint old = ViewportOrigin;
    ViewportOrigin = QPoint(x, y);
    return old;
}

// Device pixels per logical unit: a viewport 600 wide over a window 200 wide gives 3.0. The sign
// is negative when just one of the extents is, so callers that need a size take the absolute
// value.
double DeviceContext::ScaleX() const
{
    return Mode == MapMode::Text ? 1.0 : double(ViewportExtent.width()) / WindowExtent.width();
}

double DeviceContext::ScaleY() const
{
    return Mode == MapMode::Text ? 1.0 : double(ViewportExtent.height()) / WindowExtent.height();
}

// Text mode shifts by the origins and ignores the extents. Otherwise, with window origin 10,
// extents 200 to 600 and viewport origin 5, a logical x of 30 becomes (30 - 10) * 600 / 200 + 5 =
// 65.
QPoint DeviceContext::LPtoDP(QPoint point) const
{
    const QPoint relative = point - WindowOrigin;
    if (Mode == MapMode::Text)
        return relative + ViewportOrigin;
    return QPoint(RoundDiv((long long)relative.x() * ViewportExtent.width(), WindowExtent.width()),
                  RoundDiv((long long)relative.y() * ViewportExtent.height(), WindowExtent.height()))
        + ViewportOrigin;
}

// Undoes LPtoDP up to rounding. With the extents 200 and 600 and the origins 10 and 5, both 65 and
// 66 go back to 30, so a round trip from device units need not return the same pixel.
QPoint DeviceContext::DPtoLP(QPoint point) const
{
    const QPoint relative = point - ViewportOrigin;
    if (Mode == MapMode::Text)
        return relative + WindowOrigin;
    return QPoint(RoundDiv((long long)relative.x() * WindowExtent.width(), ViewportExtent.width()),
                  RoundDiv((long long)relative.y() * WindowExtent.height(), ViewportExtent.height()))
        + WindowOrigin;
}

// Rectangles are given as left, top and the exclusive right and bottom edge
// (QRect's width and height count from left and top).
QRect DeviceContext::LPtoDP(const QRect &rect) const
{
    const QPoint topLeft = LPtoDP(rect.topLeft());
    // Both corners are mapped instead of scaling the size, so rectangles that share a logical edge
    // also share it in pixels. A mirrored axis makes the resulting size negative.
    const QPoint bottomRight = LPtoDP(rect.topLeft() + QPoint(rect.width(), rect.height()));
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

QRect DeviceContext::DPtoLP(const QRect &rect) const
{
    const QPoint topLeft = DPtoLP(rect.topLeft());
    const QPoint bottomRight = DPtoLP(rect.topLeft() + QPoint(rect.width(), rect.height()));
    return QRect(topLeft, QSize(bottomRight.x() - topLeft.x(), bottomRight.y() - topLeft.y()));
}

// Hands back the previous pen by value, so a caller can select it again afterwards. The painter
// itself is not touched until a drawing method calls ApplyPen; brush and font work the same way.
Pen DeviceContext::SelectObject(const Pen &pen)
{
    return std::exchange(SelectedPen, pen);
}

Brush DeviceContext::SelectObject(const Brush &brush)
{
    return std::exchange(SelectedBrush, brush);
}

Font DeviceContext::SelectObject(const Font &font)
{
    return std::exchange(SelectedFont, font);
}

QColor DeviceContext::SetTextColor(const QColor &color)
{
    return std::exchange(TextColor, color);
}

QColor DeviceContext::SetBkColor(const QColor &color)
{
    return std::exchange(BkColor, color);
}

BackgroundMode DeviceContext::SetBkMode(BackgroundMode mode)
{
    return std::exchange(BkMode, mode);
}

DrawMode DeviceContext::SetROP2(DrawMode mode)
{
    return std::exchange(Rop, mode);
}

// At least one pixel, so a pen of width 0 or one scaled down to nothing still shows. The
// horizontal scale decides even for vertical strokes.
int DeviceContext::DeviceWidth(int logicalWidth) const
{
    return std::max(1, int(std::lround(std::abs(logicalWidth * ScaleX()))));
}

void DeviceContext::ApplyDrawMode()
{
    const bool canInvert = Paint.paintEngine() && Paint.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    // Set on both outcomes, so that an earlier Invert does not stay behind in the painter.
    Paint.setCompositionMode(Rop == DrawMode::Invert && canInvert ? QPainter::RasterOp_NotDestination
                                                                  : QPainter::CompositionMode_SourceOver);
}

void DeviceContext::ApplyPen()
{
    if (SelectedPen.Style == PenStyle::Null) {
        Paint.setPen(Qt::NoPen);
    } else {
        QPen pen(SelectedPen.Color, DeviceWidth(SelectedPen.Width), QtPenStyle(SelectedPen.Style),
                 Qt::SquareCap, Qt::MiterJoin);
        // The width is already in device units, and a non-cosmetic pen lets the painter's own
        // scale enlarge it together with the shapes.
        pen.setCosmetic(false);
        Paint.setPen(pen);
    }
    // The mode holds for the fill too, since the closed shapes paint outline and interior after
    // this call.
    ApplyDrawMode();
}

void DeviceContext::ApplyBrush()
{
    Paint.setBrush(SelectedBrush.Fill);
}

QPoint DeviceContext::MoveTo(int x, int y)
{
    return std::exchange(Position, QPoint(x, y));
}

// The line covers the pixels from its start up to, but not including, its
// end point, so that lines joined end to start set every pixel once.
void DeviceContext::LineTo(int x, int y)
{
    const QPoint from = LPtoDP(Position);
    const QPoint to = LPtoDP(QPoint(x, y));
    // The position moves even when nothing is drawn. Start and end are compared in pixels, so a
    // short logical step under a reducing scale may set no pixel and still advance.
    Position = QPoint(x, y);
    if (from == to)
        return;
    ApplyPen();
    const QPoint delta = to - from;
    // The longer axis gives the number of pixels, and the line stops one step before its end. From
    // (0,0) to (10,4) there are 10 steps, and the last pixel is (9, 4 * 9 / 10 = 3.6), so (9,4).
    // With a single step that pixel is the start itself, which is drawn as a point.
    const int steps = std::max(std::abs(delta.x()), std::abs(delta.y()));
    const QPoint last = from
        + QPoint(RoundDiv((long long)delta.x() * (steps - 1), steps), RoundDiv((long long)delta.y() * (steps - 1), steps));
    if (last == from)
        Paint.drawPoint(from);
    else
        Paint.drawLine(from, last);
}

// The box in device units, normalised, with its right and bottom edge
// exclusive. A stroked QRect covers one pixel more than its size, so the
// returned rectangle is one smaller than the box.
QRect DeviceContext::DeviceBox(int left, int top, int right, int bottom) const
{
    // A QRect built from two corners counts both of them, so its width is one more than the
    // distance; that is why 2 is taken off. Edges at 10 and 20 give 11 - 2 = 9, and the stroke
    // then covers the ten pixels 10 to 19.
    const QRect box = QRect(LPtoDP(QPoint(left, top)), LPtoDP(QPoint(right, bottom))).normalized();
    return QRect(box.topLeft(), QSize(box.width() - 2, box.height() - 2));
}

void DeviceContext::Rectangle(int left, int top, int right, int bottom)
{
    const QRect box = DeviceBox(left, top, right, bottom);
    // A size of -1 means that both edges fell on the same pixel, so the box is empty. A size of 0
    // is a box one pixel across and is still drawn.
    if (box.width() < 0 || box.height() < 0)
        return;
    ApplyPen();
    ApplyBrush();
    Paint.drawRect(box);
}

void DeviceContext::Ellipse(int left, int top, int right, int bottom)
{
    const QRect box = DeviceBox(left, top, right, bottom);
    if (box.width() < 0 || box.height() < 0)
        return;
    ApplyPen();
    ApplyBrush();
    Paint.drawEllipse(box);
}

void DeviceContext::Arc(int left, int top, int right, int bottom, int xStart, int yStart, int xEnd, int yEnd)
{
    const QRect box = DeviceBox(left, top, right, bottom);
    // Stricter than in Rectangle and Ellipse, because half of each side is a divisor below.
    if (box.width() <= 0 || box.height() <= 0)
        return;
    // Taken from a QRectF to keep half pixels; the integer centre of a QRect would tilt the rays.
    const QPointF centre = QRectF(box).center();
    const double rx = box.width() / 2.0;
    const double ry = box.height() / 2.0;
    // Qt measures the angles along the ellipse's parameter, counter-clockwise
    // on the screen; the rays are turned into those angles.
    const auto angleOf = [&](QPoint logical) {
        const QPoint p = LPtoDP(logical);
        // The y offset is negated because device y grows downwards. With radii 20 and 10, a ray to
        // 20 right and 10 up gives atan2(1, 1) = 45 degrees, not the 26.6 seen on the screen.
        const double degrees = std::atan2(-(p.y() - centre.y()) / ry, (p.x() - centre.x()) / rx) * 180.0
            / std::numbers::pi;
        return degrees < 0 ? degrees + 360.0 : degrees;
    };
    const double start = angleOf(QPoint(xStart, yStart));
    double span = angleOf(QPoint(xEnd, yEnd)) - start;
    // Keeps the sweep counter-clockwise across the zero angle: from 350 to 10 degrees is -340,
    // which becomes 20. Two rays in the same direction give the full ellipse.
    if (span <= 0)
        span += 360.0;
    ApplyPen();
    // drawArc takes sixteenths of a degree, so 90 degrees are passed as 1440.
    Paint.drawArc(box, int(std::lround(start * 16)), int(std::lround(span * 16)));
}

void DeviceContext::Polygon(const QPolygon &points)
{
    QPolygon device;
    device.reserve(points.size());
    for (const QPoint &point : points)
        device.append(LPtoDP(point));
    ApplyPen();
    ApplyBrush();
    Paint.drawPolygon(device, Qt::OddEvenFill);
}

void DeviceContext::SetPixel(int x, int y, const QColor &color)
{
    ApplyDrawMode();
    // One device pixel whatever the mapping's scale. Where Invert takes effect, the pixel is
    // inverted and the colour has no influence.
    Paint.fillRect(QRect(LPtoDP(QPoint(x, y)), QSize(1, 1)), color);
}

// Scales a size given for 96 dpi to the device: 15 pixels become 15 * 600 / 96 = 93.75, so 94, at
// 600 dpi.
int DeviceContext::DevicePixelsOf(int stockDisplayPixels) const
{
    return std::max(1, RoundDiv((long long)stockDisplayPixels * Device.DotsPerInch, 96));
}

// Builds the Qt font afresh from the selected font and the current mapping, so measuring and
// drawing agree as long as neither changes in between. Stock fonts take their size from the device
// resolution and ignore the mapping; other fonts follow the vertical scale.
QFont DeviceContext::RealiseFont() const
{
    const Font &font = SelectedFont;
    QFont realised;
    realised.setStyleStrategy(QFont::PreferMatch);
    switch (font.StockKind) {
    case Font::Stock::AnsiFixed:
        realised.setFamilies(FontFamiliesFor("Courier New"));
        realised.setPixelSize(PixelSizeForCell(realised, DevicePixelsOf(AnsiFixedCell)));
        return realised;
    case Font::Stock::AnsiVariable:
        realised.setFamilies(FontFamiliesFor("Arial"));
        realised.setPixelSize(PixelSizeForCell(realised, DevicePixelsOf(AnsiVariableCell)));
        return realised;
    case Font::Stock::DeviceDefault:
        if (IsPrinter()) {
            realised.setFamilies(FontFamiliesFor("Courier New"));
            // Points are turned into the font's pixel size, not into a cell height: 12 points at
            // 600 dpi are 12 * 600 / 72 = 100 pixels.
            realised.setPixelSize(std::max(1, RoundDiv((long long)PrinterDefaultPoints * Device.DotsPerInch, 72)));
        } else {
            realised.setFamilies(FontFamiliesFor("System"));
            realised.setBold(true);
            realised.setPixelSize(PixelSizeForCell(realised, DevicePixelsOf(DisplayDefaultCell)));
        }
        return realised;
    case Font::Stock::None:
        break;
    }
    realised.setFamilies(FontFamiliesFor(font.FaceName));
    realised.setWeight(font.Weight >= 600 ? QFont::Bold : QFont::Normal);
    realised.setItalic(font.Italic);
    realised.setUnderline(font.Underline);
    realised.setStrikeOut(font.StrikeOut);
    const double scaleY = std::abs(ScaleY());
    // The sign of Height selects its meaning. A negative one is the font size itself, so -20 at a
    // scale of 1.5 gives 30 pixels; a positive one is the whole cell, ascent plus descent; 0 takes
    // the default cell.
    if (font.Height < 0)
        realised.setPixelSize(std::max(1, int(std::lround(-font.Height * scaleY))));
    else if (font.Height > 0)
        realised.setPixelSize(PixelSizeForCell(realised, std::max(1, int(std::lround(font.Height * scaleY)))));
    else
        realised.setPixelSize(PixelSizeForCell(realised, DevicePixelsOf(DisplayDefaultCell)));
    // Runs after the pixel size is set, since the natural width is measured at that size. A wanted
    // width of 12 pixels over a natural 10 gives a stretch of 120 percent. The clamp keeps to the
    // range setStretch accepts. A Width of 0 leaves the face's own proportions.
    if (font.Width != 0) {
        const double wanted = std::abs(font.Width * ScaleX());
        const int natural = AverageCharWidth(realised, false);
        realised.setStretch(std::clamp(int(std::lround(100.0 * wanted / natural)), 1, 4000));
    }
    return realised;
}

TextMetrics DeviceContext::GetTextMetrics() const
{
    const QFont font = RealiseFont();
    const QFontMetrics metrics(font);
    const double sx = std::abs(ScaleX());
    const double sy = std::abs(ScaleY());
    // Measurements are in device pixels and are divided by the scale to give logical units: 30
    // pixels at a scale of 1.5 are reported as 20.
    const auto toY = [sy](int v) { return int(std::lround(v / sy)); };
    const auto toX = [sx](int v) { return int(std::lround(v / sx)); };
    TextMetrics result;
    result.tmHeight = toY(metrics.height());
    result.tmAscent = toY(metrics.ascent());
    result.tmDescent = toY(metrics.descent());
    // The part of the cell height that exceeds the font size, held at 0 for faces whose cell is
    // smaller.
    result.tmInternalLeading = toY(std::max(0, metrics.height() - font.pixelSize()));
    result.tmExternalLeading = toY(std::max(0, metrics.leading()));
    result.tmAveCharWidth = toX(AverageCharWidth(font, SelectedFont.StockKind == Font::Stock::DeviceDefault));
    result.tmMaxCharWidth = toX(metrics.maxWidth());
    return result;
}

// Measures the text as one line in logical units. The height is that of the font's cell, so an
// empty text has width 0 but a full line's height.
QSize DeviceContext::GetTextExtent(const QString &text) const
{
    const QFontMetrics metrics(RealiseFont());
    return QSize(int(std::lround(metrics.horizontalAdvance(text) / std::abs(ScaleX()))),
                 int(std::lround(metrics.height() / std::abs(ScaleY()))));
}

void DeviceContext::TextOut(int x, int y, const QString &text)
{
    DrawTextAt(LPtoDP(QPoint(x, y)), RealiseFont(), text);
}

void DeviceContext::TextOutWithin(int x, int y, const QString &text, int width)
{
    QFont font = RealiseFont();
    const int room = DeviceWidth(width);
    // A stretch of 0 means that none is set, so condensing starts from 100 percent.
    int stretch = font.stretch() > 0 ? font.stretch() : 100;
    // The text is measured again after each step, as glyph widths need not shrink evenly. One that
    // is still too wide at the lower limit is drawn past the room, not cut.
    while (stretch > MinimumStretch && QFontMetrics(font).horizontalAdvance(text) > room) {
        stretch -= StretchStep;
        font.setStretch(stretch);
    }
    DrawTextAt(LPtoDP(QPoint(x, y)), font, text);
}

void DeviceContext::DrawTextAt(QPoint topLeft, const QFont &font, const QString &text)
{
    const QFontMetrics metrics(font);
    // Text is painted normally even while Invert is selected.
    Paint.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (BkMode == BackgroundMode::Opaque)
        Paint.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())), BkColor);
    Paint.setFont(font);
    Paint.setPen(TextColor);
    // Qt places text by its baseline, so the ascent is added: a top of 50 with an ascent of 12
    // puts the baseline at 62.
    Paint.drawText(topLeft + QPoint(0, metrics.ascent()), text);
}

// Relies on DrawText having set the painter's font and pen. Center wins over Right when both flags
// are given, and a centred line wider than the box sticks out equally on both sides.
void DeviceContext::DrawTextLine(const QString &line, const QRect &box, unsigned format, int top)
{
    const QFontMetrics metrics(Paint.font());
    const int width = metrics.horizontalAdvance(line);
    int left = box.left();
    if (format & TextFormat::Center)
        left = box.left() + (box.width() - width) / 2;
    else if (format & TextFormat::Right)
        left = box.left() + box.width() - width;
    if (BkMode == BackgroundMode::Opaque)
        Paint.fillRect(QRect(left, top, width, metrics.height()), BkColor);
    Paint.drawText(QPoint(left, top + metrics.ascent()), line);
}

void DeviceContext::DrawText(const QString &text, const QRect &rect, unsigned format)
{
    // Normalised because a mirrored mapping yields a negative size, which would upset the
    // alignment and the clip.
    const QRect box = LPtoDP(rect).normalized();
    const QFont font = RealiseFont();
    const QFontMetrics metrics(font);
    // Bounds the clip set below to this call; without the matching restore it would cut later
    // drawing. Intersecting keeps a clip that is already in force.
    Paint.save();
    Paint.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (!(format & TextFormat::NoClip))
        Paint.setClipRect(box, Qt::IntersectClip);
    Paint.setFont(font);
    Paint.setPen(TextColor);
    QString plain = text;
    // Without the carriage returns, a CR LF pair counts as one line break.
    plain.remove('\r');
    if (format & TextFormat::SingleLine) {
        plain.replace('\n', ' ');
        int top = box.top();
        if (format & TextFormat::VCenter)
            top = box.top() + (box.height() - metrics.height()) / 2;
        else if (format & TextFormat::Bottom)
            top = box.top() + box.height() - metrics.height();
        DrawTextLine(plain, box, format, top);
    } else {
        int top = box.top();
        // Empty lines are kept and take up their height. Long lines are not wrapped; they run on
        // to the clip edge.
        for (const QString &line : plain.split('\n')) {
            DrawTextLine(line, box, format, top);
            top += metrics.height();
        }
    }
    Paint.restore();
}
