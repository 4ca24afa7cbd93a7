#include "sky/SkyWindow.h"

#include "app/CoordinateTexts.h"
#include "platform/DeviceContext.h"
#include "platform/MessageBox.h"
#include "platform/Printer.h"
#include "platform/ScreenContext.h"
#include "sky/SkyPrintout.h"
#include "sky/SkyTexts.h"

#include <QIcon>

namespace {

constexpr int ScrollUnit = 10;
constexpr int ScrollRangeX = 40;
constexpr int ScrollRangeY = 30;
constexpr int ChartCentre = 170;
constexpr int ChartRadius = 150;
constexpr int RingInset = 17;
constexpr int RingOuter = 323;
constexpr int PositionColumn = 10; // characters
constexpr int TimesColumn = 18;
constexpr int WidestLine = 36; // characters of the date and time line
constexpr int Margin = 20;

}

SkyWindow::SkyWindow(QWidget *parent, const QString &title, Printer *printer, const SkyRequest &request)
    : GraphicResultWindow(parent, title, printer)
{
    setObjectName(QStringLiteral("OXHIMMELWIN"));
    setWindowIcon(QIcon(QStringLiteral(":/shell/icons/SONNE1ICON.bmp")));
    CreateScroller(ScrollUnit, ScrollUnit, ScrollRangeX, ScrollRangeY);
    HelpContext = HelpContextNumber;
    ScreenContext screen;
    const TextMetrics metrics = screen.DC().GetTextMetrics();
    FontCharWidth = metrics.tmAveCharWidth;
    FontLineHeight = metrics.tmHeight;

    SkyState.SetPlaceName(request.PlaceName);
    SkyState.SetLatitude(request.Latitude);
    SkyState.SetLongitude(request.Longitude);
    SkyState.SetZone(request.Zone);
    SkyState.SetTime(request.Time);
    SkyState.SetDate(request.Day, request.Month, request.Year);
    SkyState.Calculate();
}

QSize SkyWindow::sizeHint() const
{
    return QSize(TextX + WidestLine * FontCharWidth + Margin, 2 * ChartCentre + Margin);
}

void SkyWindow::SetupWindow()
{
    GraphicResultWindow::SetupWindow();
    const QString place = SkyState.PlaceName().isEmpty()
        ? PositionText(SkyState.Longitude(), SkyState.Latitude())
        : SkyState.PlaceName();
    setWindowTitle(QStringLiteral("Himmel über ") + place + QStringLiteral(" ") + SkyState.DateText()
                   + QStringLiteral(" ") + SkyState.TimeText());
}

void SkyWindow::Paint(DeviceContext &dc)
{
    const Brush old = dc.SelectObject(Brush::Hollow());
    dc.Ellipse(RingInset, RingInset, RingOuter, RingOuter);
    dc.SelectObject(old);
    SkyState.Draw(dc, ChartCentre, ChartCentre, ChartRadius);
    const BackgroundMode mode = dc.SetBkMode(BackgroundMode::Transparent);
    PaintTexts(dc);
    dc.SetBkMode(mode);
}

void SkyWindow::PaintTexts(DeviceContext &dc)
{
    const int h = FontLineHeight;
    int y = HeaderY;
    dc.TextOut(TextX, y, DateTimeLine(SkyState));
    dc.TextOut(TextX, y + h, SkyState.PlaceName());
    y += 2 * h;
    for (const LabelledValue &line : PositionLines(SkyState)) {
        dc.TextOut(TextX, y, line.Label);
        dc.TextOut(TextX + PositionColumn * FontCharWidth, y, line.Value);
        y += h;
    }
    y = RiseSetY;
    for (const LabelledValue &line : RiseSetLines(SkyState.Sun(), SkyState.Moon())) {
        dc.TextOut(TextX, y, line.Label);
        dc.TextOut(TextX + TimesColumn * FontCharWidth, y, line.Value);
        y += h;
    }
    dc.TextOut(TextX, y + h, MoonPhaseLine(SkyState));
}

void SkyWindow::Print(const QString &title)
{
    if (!PrinterObject)
        return;
    if (PrinterObject->HasDeviceSettings() && PrinterObject->Orientation() != QPageLayout::Portrait) {
        ShowMessage(this, QStringLiteral("Wählen Sie Druckerinstallation und stellen Sie Ihren Drucker auf "
                                         "Hochformat um."),
                    QStringLiteral("      Information"), MessageButtons::Ok, MessageIcon::Information);
        return;
    }
    SkyPrintout printout(title, SkyState);
    PrinterObject->Print(Frame(), printout);
}
