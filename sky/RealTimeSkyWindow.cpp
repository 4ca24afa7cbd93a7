// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/RealTimeSkyWindow.h"

#include "app/Standort.h"
#include "app/StandortClock.h"
#include "platform/BitmapDrawing.h"
#include "platform/DeviceContext.h"
#include "platform/InterfaceTexts.h"
#include "sky/MoonPhasePicture.h"
#include "sky/SkyInfoPanels.h"
#include "text/DecimalText.h"

#include <QDateTime>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// Shows the present sky over one place and brings it up to date on request. The constructor and
// Refresh both run Compute, which gives SkyState its place and moment and calculates it; Paint
// then draws the chart and the panels from that state without asking for the time again. The title
// is built separately from the same location and its clock. The layout is in fixed coordinates,
// and Placement().Shift moves what stands right of the growing chart.
constexpr int ScrollRangeY = 30;
// These points hold for a shift of 0; when painting, the shift is added to x and y stays as it is.
const QPoint CompassCorner(285, 25);
const QPoint HeaderAt(385, 25);
const QPoint SunBarAt(385, 80);
const QPoint MoonBarAt(385, 135);
const QPoint DayLengthAt(385, 190);
const QPoint TimesAt(455, 245);
const QPoint MoonPhaseAt(370, 245);

// The compass rose names east in the shown language ("O" or "E").
QString CompassRosePicture()
{
    return ShownLanguage() == InterfaceLanguage::English ? QStringLiteral(":/sky/KOMPASSROSE_en.bmp")
                                                         : QStringLiteral(":/sky/KOMPASSROSE.bmp");
}

}

RealTimeSkyWindow::RealTimeSkyWindow(QWidget *parent, const QString &title, Printer *printer,
                                     const Standort &location)
    : SkyViewWindow(parent, title, printer,
                    {QStringLiteral("OXREALHIMMELWIN"), QStringLiteral(":/sky/HIMMELICON.bmp"), ScrollRangeY,
                     HelpContextNumber, Font::AnsiVariable()}),
      Location(location), CompassRose(CompassRosePicture())
{
    Compute();
}

QColor RealTimeSkyWindow::BackgroundColour() const
{
    // The nearest QMdiArea among the ancestors gives the colour; without one, a temporary area
    // supplies Qt's default background.
    for (const QWidget *ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget())
        if (const auto *area = qobject_cast<const QMdiArea *>(ancestor))
            return area->background().color();
    return QMdiArea().background().color();
}

void RealTimeSkyWindow::SetupWindow()
{
    GraphicResultWindow::SetupWindow();
    // The colour and the sub-window below are both found through parentWidget(), which is still
    // null when RunRealTimeSkyCommand constructs the window.
    QPalette colours = palette();
    colours.setColor(QPalette::Window, BackgroundColour());
    setPalette(colours);
    if (auto *child = qobject_cast<QMdiSubWindow *>(parentWidget()))
        child->setGeometry(QRect(QPoint(0, 0), InitialSize));
    ShowTitle();
}

void RealTimeSkyWindow::Refresh()
{
    Compute();
    update();
    ShowTitle();
}

void RealTimeSkyWindow::Compute()
{
    SkyState.SetPlaceName(Location.Ort);
    const ClockZone clock = ClockOf(Location);
    // Without a region the location's own Zeitzone is used and no moment is given; with one,
    // offset and moment both come from the place's clock.
    if (!clock.HasRegion()) {
        SkyState.SetPlaceAndMoment(Location.Laenge, Location.Breite, Location.Zeitzone, std::nullopt);
    } else {
        // The place's clock now, in the offset it shows now, whatever the
        // PC's own clock says.
        const ClockReading now = clock.Reading(QDateTime::currentDateTimeUtc());
        // The time of day becomes decimal hours: 19:30 is 70,200,000 ms, which gives 19.5. Date
        // and time come from one reading, so they belong together around midnight too.
        const ChartMoment moment{now.Time.msecsSinceStartOfDay() / 3600000.0, now.Date.day(), now.Date.month(),
                                 now.Date.year()};
        // Seconds become hours with their fraction: 19,800 s gives 5.5.
        SkyState.SetPlaceAndMoment(Location.Laenge, Location.Breite, now.OffsetSeconds / 3600.0, moment);
    }
    SkyState.Calculate();
}

void RealTimeSkyWindow::ShowTitle()
{
    QString title = tr("Momentaner Himmel über %1").arg(Location.Ort);
    const ClockZone clock = ClockOf(Location);
    if (clock.HasRegion()) {
        // One instant serves both the abbreviation and the offset, so they cannot fall on
        // different sides of a clock change.
        const QDateTime now = QDateTime::currentDateTimeUtc();
        title += QStringLiteral(" (%1, %2)")
                     .arg(clock.Abbreviation(now, ShownLanguage()),
                          QString::fromStdString(UtcOffsetText(clock.OffsetHours(now))));
    }
    setWindowTitle(title);
}

void RealTimeSkyWindow::Paint(DeviceContext &dc)
{
    const Font oldFont = dc.SelectObject(WindowFont);
    // The frames come first because the chart panel is filled: drawn later, it would cover the
    // compass rose and the chart, which lie inside it.
    PaintFrames(dc);
    const int shift = Placement().Shift;
    DrawBitmapAt(dc, CompassCorner.x() + shift, CompassCorner.y(), CompassRose);
    PaintChartInRing(dc, SkyState);
    const BackgroundMode mode = dc.SetBkMode(BackgroundMode::Transparent);
    PaintPanels(dc);
    dc.SetBkMode(mode);
    dc.SelectObject(oldFont);
}

// The chart panel, light grey in a double frame, and the information
// panel in a triple frame; the chart panel grows with the chart, and the
// information panel moves with it.
void RealTimeSkyWindow::PaintFrames(DeviceContext &dc)
{
    const int s = Placement().Shift;
    const Brush old = dc.SelectObject(LightGrayBrush);
    dc.Rectangle(10, 10, 330 + s, 330 + s);
    // From here on nothing is filled, so the inner frames leave the grey of the chart panel
    // standing. With a shift of 40 the chart panel ends at 370 and the information panel runs from
    // 390 to 640, still 250 wide and 20 away.
    dc.SelectObject(Brush::Hollow());
    dc.Rectangle(13, 13, 327 + s, 327 + s);
    dc.Rectangle(15, 15, 325 + s, 325 + s);
    dc.Rectangle(350 + s, 10, 600 + s, 330);
    dc.Rectangle(353 + s, 13, 597 + s, 327);
    dc.Rectangle(355 + s, 15, 595 + s, 325);
    dc.SelectObject(old);
}

void RealTimeSkyWindow::PaintPanels(DeviceContext &dc)
{
    const PanelStyle style{CharWidth(), LineHeight(), LightGrayBrush, RedBrush, GrayBrush, BlueBrush};
    const QPoint shift(Placement().Shift, 0);
    // Moves a point to the right only: with a shift of 40, SunBarAt's x goes from 385 to 425. That
    // is why y can be read from the unshifted point below.
    const auto at = [&shift](QPoint p) { return p + shift; };
    SkyInfoPanel(dc, at(HeaderAt).x(), HeaderAt.y(), style, SkyState);
    SunTimeBar(dc, at(SunBarAt).x(), SunBarAt.y(), style, SkyState.Sun());
    MoonTimeBar(dc, at(MoonBarAt).x(), MoonBarAt.y(), style, SkyState.Moon());
    DayLengthBar(dc, at(DayLengthAt).x(), DayLengthAt.y(), style, SkyState.Sun());
    TimesPanel(dc, at(TimesAt).x(), TimesAt.y(), style, SkyState.Sun(), SkyState.Moon());
    DrawMoonPhase(dc, at(MoonPhaseAt).x(), MoonPhaseAt.y(), SkyState.Moon().Waxing, SkyState.Moon().DaysToEvent);
}
