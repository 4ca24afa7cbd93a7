// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/StarMapDrawing.h"

#include "platform/DeviceContext.h"
#include "sky/StarLook.h"
#include "sky/StarMapScene.h"

#include <QRect>

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace {

// The discs are sized for a chart of this radius (the screen's).
constexpr int StarSizeRadius = 150;
constexpr double AltitudeCircles[] = {30.0, 60.0};

struct MapColours
{
    QColor AltitudeCircle;
    QColor FigureLine;
    QColor StarName;
    QColor ConstellationName;
    QColor CompassPoint;
};

// Both drawing passes take their colours from here. Paper gets greys and black, the screen dim
// blues for what should stay behind the stars. The compass points are black on both, since they
// stand outside the horizon circle and not on the sky.
MapColours ColoursFor(const ChartCanvas &canvas)
{
    if (canvas.Printer)
        return {QColor(200, 200, 200), QColor(150, 150, 150), Qt::black, QColor(90, 90, 90), Qt::black};
    return {QColor(70, 70, 110), QColor(80, 105, 160), QColor(255, 250, 200), QColor(150, 170, 215), Qt::black};
}

// A point exactly on the horizon does not count as above it.
bool Above(const SkyPoint &point)
{
    return point.Elevation > 0.0F;
}

void DrawAltitudeCircles(const ChartCanvas &canvas, const QColor &colour)
{
    const Pen oldPen = canvas.DC.SelectObject(Pen{PenStyle::Solid, 0, colour});
    // A hollow brush leaves the sky already drawn inside the circles untouched.
    const Brush old = canvas.DC.SelectObject(Brush::Hollow());
    const QPoint c = canvas.Projection.Centre;
    for (double altitude : AltitudeCircles) {
        // The radius is measured by projecting one point due north, which lies straight above the
        // centre, so the circles follow whatever scale the projection uses for altitude.
        const int r = c.y() - canvas.Projection.Project(0.0, altitude).y();
        // The extra unit makes the box 2r + 1 wide, with the centre in its middle: centre 170 and
        // r 50 give 120 to 221.
        canvas.DC.Ellipse(c.x() - r, c.y() - r, c.x() + r + 1, c.y() + r + 1);
    }
    canvas.DC.SelectObject(old);
    canvas.DC.SelectObject(oldPen);
}

// A figure's line where both its stars are above the horizon.
void DrawFigures(const ChartCanvas &canvas, const StarMapScene &scene, const QColor &colour)
{
    const Pen old = canvas.DC.SelectObject(Pen{PenStyle::Solid, 0, colour});
    for (const Constellation &constellation : scene.Stars().Constellations()) {
        for (const FigureLine &line : constellation.Lines) {
            // From and To are positions in the catalogue's star list, the same numbering that
            // Place uses.
            const SkyPoint &from = scene.Place(std::size_t(line.From));
            const SkyPoint &to = scene.Place(std::size_t(line.To));
            // A line that crosses the horizon is left out whole, not cut there.
            if (!Above(from) || !Above(to))
                continue;
            const QPoint a = ProjectPoint(canvas.Projection, from);
            const QPoint b = ProjectPoint(canvas.Projection, to);
            canvas.DC.MoveTo(a.x(), a.y());
            canvas.DC.LineTo(b.x(), b.y());
        }
    }
    canvas.DC.SelectObject(old);
}

// Scales the 150 pixel sizes to this chart in whole numbers, multiplying before dividing so that
// little is lost: size 6 at radius 300 becomes 12. Size 1 at radius 75 would come out as 0, so
// every star keeps at least one unit.
int DiscSize(const ChartCanvas &canvas, double magnitude)
{
    return std::max(1, StarDiscSize(magnitude) * canvas.Projection.Radius / StarSizeRadius);
}

// A disc of `size` units centred on `at`: a square up to 2 units, a round
// disc above, without an outline.
void DrawDisc(DeviceContext &dc, QPoint at, int size)
{
    const int left = at.x() - size / 2;
    const int top = at.y() - size / 2;
    if (size <= 2)
        dc.Rectangle(left, top, left + size + 1, top + size + 1);
    else
        dc.Ellipse(left, top, left + size + 1, top + size + 1);
}

// Star i of the catalogue and Place(i) belong together, so the loop runs by index. The brush and
// pen from before are saved once, ahead of the loop, and put back at the end.
void DrawCatalogueStars(const ChartCanvas &canvas, const StarMapScene &scene)
{
    const Pen oldPen = canvas.DC.SelectObject(Pen::Hollow());
    // On paper this brush serves for all the stars; on a screen each star that is drawn replaces
    // it with its own colour.
    const Brush old = canvas.DC.SelectObject(Brush::Black());
    const std::vector<CatalogueStar> &stars = scene.Stars().Stars();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const SkyPoint &place = scene.Place(i);
        // The limit itself is included: a star of exactly 6.0 is still drawn.
        if (!Above(place) || stars[i].Magnitude > FaintestMapStar)
            continue;
        // The brush returned here is only the previous star's and is dropped; `old` still holds
        // the one to restore.
        if (!canvas.Printer)
            canvas.DC.SelectObject(Brush::Solid(StarColour(stars[i].ColourIndex)));
        DrawDisc(canvas.DC, ProjectPoint(canvas.Projection, place), DiscSize(canvas, stars[i].Magnitude));
    }
    canvas.DC.SelectObject(old);
    canvas.DC.SelectObject(oldPen);
}

// The names' font: on a screen 9 to 13 pixels, growing with the chart;
// on a page about 2.5 mm for a chart the width of the page.
Font LabelFont(const ChartCanvas &canvas, bool bold)
{
    Font font;
    const int r = canvas.Projection.Radius;
    // On a screen radius 150 gives 10 pixels, and from 195 on it stays at 13. On a page radius
    // 1080 gives 30 units, and 20 is the least. The negative sign follows the GDI convention,
    // where it asks for the height of the characters and not of the whole line cell.
    font.Height = canvas.Printer ? -std::max(20, r / 36) : -std::clamp(r / 15, 9, 13);
    font.Weight = bold ? 700 : 400;
    return font;
}

// Writes labels where they overlap none written before.
class LabelPlacer
{
public:
    // The device context is held by reference and must outlive the placer; the projection is
    // copied.
    explicit LabelPlacer(const ChartCanvas &canvas) : DC(canvas.DC), Disc(canvas.Projection) {}

    // Writes `text` in the first of the boxes made by `boxAt` for the
    // offsets `tries` (in text heights) that overlaps no label; nowhere
    // when each does.
    template <typename BoxAt> void Place(const QString &text, std::initializer_list<int> tries, BoxAt boxAt)
    {
        // The size is that of the font selected now, so the labels' font has to be in the context
        // before the first Place.
        const QSize size = DC.GetTextExtent(text);
        // The offsets are tried in the order given, so the caller lists the preferred position
        // first.
        for (int offset : tries) {
            const QRect box = boxAt(size, offset);
            if (!WithinDisc(box))
                continue;
            // Boxes that only lie side by side share no pixel and do not count as overlapping.
            if (std::any_of(Taken.begin(), Taken.end(), [&box](const QRect &t) { return t.intersects(box); }))
                continue;
            // Only a label that is really written takes up room; one that found no place does not
            // block those after it.
            Taken.push_back(box);
            DC.TextOut(box.left(), box.top(), text);
            return;
        }
    }

private:
    // Names stay on the sky, inside the horizon circle.
    bool WithinDisc(const QRect &box) const
    {
        // Squared distances are compared, which needs no root, and in double, since the squares of
        // a printer's large coordinates could overflow an int. Four corners are enough: a circle
        // is convex, so the rest of the box lies inside with them.
        const auto inside = [this](QPoint corner) {
            const QPoint d = corner - Disc.Centre;
            return double(d.x()) * d.x() + double(d.y()) * d.y() <= double(Disc.Radius) * Disc.Radius;
        };
        return inside(box.topLeft()) && inside(box.topRight()) && inside(box.bottomLeft()) && inside(box.bottomRight());
    }

    DeviceContext &DC;
    ChartProjection Disc;
    // The boxes written so far, by every caller of this placer, which makes the order of the calls
    // the order of precedence.
    std::vector<QRect> Taken;
};

QString Utf8(std::string_view text)
{
    // A string_view need not end in a zero byte, so its length is passed along.
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Names are placed in catalogue order, so where two stars stand close together the earlier one has
// the first choice and the later one may go without.
void PlaceStarNames(const ChartCanvas &canvas, const StarMapScene &scene, InterfaceLanguage language,
                    LabelPlacer &placer)
{
    const std::vector<CatalogueStar> &stars = scene.Stars().Stars();
    for (std::size_t i = 0; i < stars.size(); ++i) {
        const std::string_view name = scene.Stars().NameOf(int(i), language);
        // A star of exactly the limiting magnitude gets no name, unlike the inclusive limit for
        // drawing the discs.
        if (name.empty() || stars[i].Magnitude >= StarMapScene::NamedBrighterThan || !Above(scene.Place(i)))
            continue;
        const QPoint at = ProjectPoint(canvas.Projection, scene.Place(i));
        // Half the disc plus a gap of 2: a star of magnitude 0 at radius 150 has a disc of 6, so
        // its name starts 5 pixels from its centre.
        const int reach = DiscSize(canvas, stars[i].Magnitude) / 2 + 2;
        // Right of the star, else left of it.
        placer.Place(Utf8(name), {1, -1}, [&](QSize size, int side) {
            // Here the offset is only a sign, not a number of lines. With the star at x 100, a
            // reach of 5 and a name 40 wide, the box starts at 105 on the right or at 55 on the
            // left.
            const int left = side > 0 ? at.x() + reach : at.x() - reach - size.width();
            return QRect(left, at.y() - size.height() / 2, size.width(), size.height());
        });
    }
}

void PlaceConstellationNames(const ChartCanvas &canvas, const StarMapScene &scene, InterfaceLanguage language,
                             LabelPlacer &placer)
{
    const std::vector<Constellation> &constellations = scene.Stars().Constellations();
    for (std::size_t i = 0; i < constellations.size(); ++i) {
        // The middles run parallel to the constellation list and share its index.
        const SkyPoint &middle = scene.Middle(i);
        // Names need more height than stars do: a middle at 5 degrees or lower is too near the
        // edge for a label centred on it.
        if (middle.Elevation <= 5.0F)
            continue;
        const QPoint at = ProjectPoint(canvas.Projection, middle);
        // At the middle, else one or two lines below or above it.
        placer.Place(Utf8(constellations[i].Name(language)), {0, 1, -1, 2, -2}, [&at](QSize size, int line) {
            // Successive tries are whole text heights apart. With a text 12 high and the middle at
            // y 100 the tops tried are 94, 106, 82, 118 and 70.
            return QRect(at.x() - size.width() / 2, at.y() - size.height() / 2 + line * size.height(), size.width(),
                         size.height());
        });
    }
}

// N at the top, east on the left, as the chart is seen looking up.
void DrawCompassPoints(const ChartCanvas &canvas, InterfaceLanguage language)
{
    // Only the east differs between the languages: E in English, O for Ost otherwise.
    const bool english = language == InterfaceLanguage::English;
    const struct { QString Letter; int Dx, Dy; } points[] = {
        {QStringLiteral("N"), 0, -1},
        {english ? QStringLiteral("E") : QStringLiteral("O"), -1, 0},
        {QStringLiteral("S"), 0, 1},
        {QStringLiteral("W"), 1, 0},
    };
    const QPoint c = canvas.Projection.Centre;
    const int r = canvas.Projection.Radius;
    for (const auto &point : points) {
        const QSize size = canvas.DC.GetTextExtent(point.Letter);
        const int gap = size.height() / 4 + 3;
        // The letter's centre is put half its size beyond the gap, so its near edge is `gap` away
        // from the circle on every side. With centre 170, radius 150, gap 6 and a letter 8 wide, W
        // starts at 326, 6 pixels past the circle's edge at 320.
        const int x = c.x() + point.Dx * (r + gap + size.width() / 2) - size.width() / 2;
        const int y = c.y() + point.Dy * (r + gap + size.height() / 2) - size.height() / 2;
        canvas.DC.TextOut(x, y, point.Letter);
    }
}

}

// Drawn from back to front: the star discs come last and cover the ends of the figures' lines.
// Without a catalogue nothing is drawn, and the check must come first because the functions called
// here use the catalogue without asking.
void DrawStarMap(const ChartCanvas &canvas, const StarMapScene &scene)
{
    if (!scene.Shown())
        return;
    const MapColours colours = ColoursFor(canvas);
    DrawAltitudeCircles(canvas, colours.AltitudeCircle);
    DrawFigures(canvas, scene, colours.FigureLine);
    DrawCatalogueStars(canvas, scene);
}

// A pass of its own, so that the names can be written after everything they should lie over. Font,
// colour and background mode are saved at their first change and restored at the end; the values
// returned by the later changes are ignored.
void DrawStarMapLabels(const ChartCanvas &canvas, const StarMapScene &scene, InterfaceLanguage language)
{
    if (!scene.Shown())
        return;
    DeviceContext &dc = canvas.DC;
    const MapColours colours = ColoursFor(canvas);
    const Font oldFont = dc.SelectObject(LabelFont(canvas, false));
    const BackgroundMode oldMode = dc.SetBkMode(BackgroundMode::Transparent);
    const QColor oldColour = dc.SetTextColor(colours.StarName);
    // One placer for both kinds of names, so the constellations' names also keep clear of the
    // stars' names, which are placed first and win.
    LabelPlacer placer(canvas);
    PlaceStarNames(canvas, scene, language, placer);
    dc.SetTextColor(colours.ConstellationName);
    PlaceConstellationNames(canvas, scene, language, placer);
    dc.SelectObject(LabelFont(canvas, true));
    dc.SetTextColor(colours.CompassPoint);
    // These bypass the placer, which would refuse them for lying outside the horizon circle.
    DrawCompassPoints(canvas, language);
    dc.SetTextColor(oldColour);
    dc.SetBkMode(oldMode);
    dc.SelectObject(oldFont);
}
