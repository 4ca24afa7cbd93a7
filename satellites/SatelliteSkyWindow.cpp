// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/SatelliteSkyWindow.h"

#include "platform/DeviceContext.h"
#include "satellites/DirectionDial.h"
#include "satellites/ElevationDial.h"
#include "satellites/PointingTexts.h"
#include "satellites/SatelliteSkyPrintout.h"
#include "sky/SkyTexts.h"

namespace {

// Shows one satellite's place in the sky as a chart, a text panel and two pointing dials. All of
// them read the same chart state, which the constructor fills and calculates before anything is
// drawn; a renewed satellite list changes the longitude, recalculates and asks for a repaint.
// Painting and printing only read that result.
constexpr int ScrollRangeY = 45;
// Rows of the text panel, in lines below its top.
constexpr int DateRow = 2;
constexpr int PlaceRow = 4;
constexpr int PositionRow = 5;
constexpr int DirectionRow = 10;
constexpr int ElevationRow = 11;
// The date line's end and the direction dial's bottom, with a margin.
constexpr int ContentWidth = 640;
constexpr int ContentHeight = 680;

}

SatelliteSkyWindow::SatelliteSkyWindow(QWidget *parent, const QString &title, Printer *printer,
                                       const SatelliteRequest &request)
    : SkyViewWindow(parent, title, printer,
                    {QStringLiteral("OXSATHIMMELWIN"), QStringLiteral(":/satellites/SATHIMMELICON.xpm"),
                     ScrollRangeY, HelpContextNumber, std::nullopt})
{
    SkyState.SetRequest(request);
    SkyState.SetSatelliteName(request.SatelliteName);
    SkyState.SetSatelliteLongitude(request.SatelliteLongitude);
    // Comes last, since it works from the request and the orbital longitude set above.
    SkyState.Calculate();
}

void SatelliteSkyWindow::TakePositionFrom(const std::vector<SatelliteListLine> &lines)
{
    const QString name = SkyState.SatelliteName().trimmed();
    for (const SatelliteListLine &line : lines) {
        // Lines without an entry are skipped. Both names are trimmed, so "ASTRA " finds "Astra",
        // and the first match ends the search.
        if (line.Entry && QString::fromStdString(line.Entry->Name).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            SkyState.SetSatelliteLongitude(line.Entry->Longitude);
            SkyState.Calculate();
            update();
            return;
        }
    }
}

QSize SatelliteSkyWindow::sizeHint() const
{
    return QSize(ContentWidth, ContentHeight);
}

void SatelliteSkyWindow::SetupWindow()
{
    GraphicResultWindow::SetupWindow();
    // Set after the base class's setup, so this title is the one that stays.
    setWindowTitle(tr("%1 für %2").arg(SkyState.SatelliteName(), SkyState.PlaceOrPosition()));
}

void SatelliteSkyWindow::Paint(DeviceContext &dc)
{
    PaintChart(dc, SkyState);
    // Transparent, so that the texts do not paint boxes over what is already drawn; the former
    // mode is put back at the end.
    const BackgroundMode mode = dc.SetBkMode(BackgroundMode::Transparent);
    PaintTexts(dc);
    // The dials stay below the chart as it grows.
    const int shift = Placement().Shift;
    // The half turn moves the origin from north to south: an azimuth of 176.21 becomes 356.21,
    // which is 3.79 degrees short of a full turn.
    DirectionDial(dc, ChartCentre, DirectionDialY + shift, DialRadius, SkyState.SatelliteAzimuth() + 180.0);
    ElevationDial(dc, ElevationDialX, ElevationDialY + shift, DialRadius, SkyState.SatelliteElevation());
    dc.SetBkMode(mode);
}

void SatelliteSkyWindow::PaintTexts(DeviceContext &dc)
{
    const int h = LineHeight();
    const auto positions = PositionLines(SkyState);
    const QString direction = tr("Richtung: ");
    const QString elevation = tr("Höhe:     ");
    // All labels are gathered before anything is drawn, so that the values share one column
    // whatever length the translated labels have.
    QStringList labels{direction, elevation};
    for (const LabelledValue &line : positions)
        labels << line.Label;
    const int x = TextX + Placement().Shift;
    const int valueX = x + ValueColumnFor(labels, ValueColumn) * CharWidth();
    // With a line height of 16 pixels, row 4 starts at 25 + 4 * 16 = 89.
    const auto row = [h](int k) { return TextY + k * h; };
    dc.TextOut(x, row(DateRow), DateTimeLine(SkyState));
    dc.TextOut(x, row(PlaceRow), SkyState.PlaceName());
    // The position lines take consecutive rows from 5; up to five fit before the direction in row
    // 10.
    int k = PositionRow;
    for (const LabelledValue &line : positions) {
        dc.TextOut(x, row(k), line.Label);
        dc.TextOut(valueX, row(k++), line.Value);
    }
    dc.TextOut(x, row(DirectionRow), direction);
    dc.TextOut(valueX, row(DirectionRow), DirectionText(SkyState.SatelliteAzimuth()));
    dc.TextOut(x, row(ElevationRow), elevation);
    dc.TextOut(valueX, row(ElevationRow), ElevationText(SkyState.SatelliteElevation()));
}

void SatelliteSkyWindow::Print(const QString &title)
{
    SatelliteSkyPrintout printout(title, SkyState);
    PrintPortrait(printout);
}
