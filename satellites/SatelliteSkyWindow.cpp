#include "satellites/SatelliteSkyWindow.h"

#include "app/CoordinateTexts.h"
#include "platform/DeviceContext.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/ScreenContext.h"
#include "satellites/DirectionDial.h"
#include "satellites/ElevationDial.h"
#include "satellites/PointingTexts.h"
#include "satellites/SatelliteSkyPrintout.h"
#include "sky/SkyTexts.h"

#include <QIcon>

namespace {

constexpr int ScrollUnit = 10;
constexpr int ScrollRangeX = 40;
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
    : GraphicResultWindow(parent, title, printer)
{
    setObjectName(QStringLiteral("OXSATHIMMELWIN"));
    setWindowIcon(QIcon(QStringLiteral(":/satellites/SATHIMMELICON.xpm")));
    CreateScroller(ScrollUnit, ScrollUnit, ScrollRangeX, ScrollRangeY);
    HelpContext = HelpContextNumber;
    ScreenContext screen;
    const TextMetrics metrics = screen.DC().GetTextMetrics();
    FontCharWidth = metrics.tmAveCharWidth;
    FontLineHeight = metrics.tmHeight;

    // Latitude and longitude also set the engine's satellite observer.
    SkyState.SetPlaceName(request.PlaceName);
    SkyState.SetLatitude(request.Latitude);
    SkyState.SetLongitude(request.Longitude);
    SkyState.SetZone(request.Zone);
    SkyState.SetSatelliteName(request.SatelliteName);
    SkyState.SetSatelliteLongitude(request.SatelliteLongitude);
    SkyState.SetTime(request.Time);
    SkyState.SetDate(request.Day, request.Month, request.Year);
    SkyState.Calculate();
}

QSize SatelliteSkyWindow::sizeHint() const
{
    return QSize(ContentWidth, ContentHeight);
}

void SatelliteSkyWindow::SetupWindow()
{
    GraphicResultWindow::SetupWindow();
    const QString place = SkyState.PlaceName().isEmpty()
        ? PositionText(SkyState.Longitude(), SkyState.Latitude())
        : SkyState.PlaceName();
    setWindowTitle(SkyState.SatelliteName() + QStringLiteral(" für ") + place);
}

void SatelliteSkyWindow::Paint(DeviceContext &dc)
{
    SkyState.Draw(dc, ChartCentre, ChartCentre, ChartRadius);
    const BackgroundMode mode = dc.SetBkMode(BackgroundMode::Transparent);
    PaintTexts(dc);
    DirectionDial(dc, ChartCentre, DirectionDialY, DialRadius, SkyState.SatelliteAzimuth() + 180.0);
    ElevationDial(dc, ElevationDialX, ElevationDialY, DialRadius, SkyState.SatelliteElevation());
    dc.SetBkMode(mode);
}

void SatelliteSkyWindow::PaintTexts(DeviceContext &dc)
{
    const int h = FontLineHeight;
    const int valueX = TextX + ValueColumn * FontCharWidth;
    const auto row = [h](int k) { return TextY + k * h; };
    dc.TextOut(TextX, row(DateRow), DateTimeLine(SkyState));
    dc.TextOut(TextX, row(PlaceRow), SkyState.PlaceName());
    int k = PositionRow;
    for (const LabelledValue &line : PositionLines(SkyState)) {
        dc.TextOut(TextX, row(k), line.Label);
        dc.TextOut(valueX, row(k++), line.Value);
    }
    dc.TextOut(TextX, row(DirectionRow), QStringLiteral("Richtung: "));
    dc.TextOut(valueX, row(DirectionRow), DirectionText(SkyState.SatelliteAzimuth()));
    dc.TextOut(TextX, row(ElevationRow), QStringLiteral("Höhe:     "));
    dc.TextOut(valueX, row(ElevationRow), ElevationText(SkyState.SatelliteElevation()));
}

void SatelliteSkyWindow::Print(const QString &title)
{
    if (!PrinterObject)
        return;
    if (PrinterObject->HasDeviceSettings() && PrinterObject->Orientation() != QPageLayout::Portrait) {
        ShowMessage(this, QStringLiteral("Wählen Sie Druckerinstallation und stellen Sie Ihren Drucker auf "
                                         "Hochformat um."),
                    QStringLiteral("      Information"), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    SatelliteSkyPrintout printout(title, SkyState);
    PrinterObject->Print(Frame(), printout);
}
