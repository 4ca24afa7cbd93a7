#include "sky/SkyPrintout.h"

#include "sky/SkyChart.h"
#include "sky/SkyTexts.h"

namespace {

constexpr int TenthsPerMillimetre = 10;
constexpr int TextX = 200; // 20 mm
constexpr int TextTop = 100; // 10 mm
constexpr int PositionColumn = 10; // characters
constexpr int TimesColumn = 19;
constexpr int PositionLine = 2;
constexpr int RiseSetLine = 6;
constexpr int PhaseLine = 11;
constexpr int ChartLinesDown = 8;

}

SkyPrintout::SkyPrintout(const QString &title, SkyChart &chart) : Printout(title), Chart(chart)
{
}

// One page: the print dialog offers no page range.
bool SkyPrintout::GetDialogInfo(int &pages)
{
    pages = 0;
    return true;
}

void SkyPrintout::PrintPage(DeviceContext &dc, int, const QRect &)
{
    dc.SelectObject(Font::DeviceDefault());
    const int W = dc.GetDeviceCaps(DeviceCap::HorzSize) * TenthsPerMillimetre;
    const int H = dc.GetDeviceCaps(DeviceCap::VertSize) * TenthsPerMillimetre;
    dc.SetMapMode(MapMode::Anisotropic);
    dc.SetWindowExt(W, H);
    dc.SetViewportExt(dc.GetDeviceCaps(DeviceCap::HorzRes), dc.GetDeviceCaps(DeviceCap::VertRes));
    dc.SetWindowOrg(0, 0);
    const TextMetrics metrics = dc.GetTextMetrics();
    const int h = metrics.tmHeight;
    const int w = metrics.tmAveCharWidth;

    const Brush old = dc.SelectObject(Brush::Hollow());
    dc.Rectangle(1, 1, W, H);
    dc.Rectangle(5, 5, W - 5, H - 5);
    dc.SelectObject(old);

    PrintTexts(dc, w, h);
    const int half = W / 2;
    Chart.Draw(dc, half, H / 2 + ChartLinesDown * h, half / 3 + half / 2);
}

void SkyPrintout::PrintTexts(DeviceContext &dc, int w, int h)
{
    const auto line = [h](int k) { return TextTop + k * h; };
    dc.TextOut(TextX, line(0), DateTimeLine(Chart));
    dc.TextOut(TextX, line(1), Chart.PlaceName());
    int k = PositionLine;
    for (const LabelledValue &position : PositionLines(Chart)) {
        dc.TextOut(TextX, line(k), position.Label);
        dc.TextOut(TextX + PositionColumn * w, line(k++), position.Value);
    }
    k = RiseSetLine;
    for (const LabelledValue &times : RiseSetLines(Chart.Sun(), Chart.Moon())) {
        dc.TextOut(TextX, line(k), times.Label);
        dc.TextOut(TextX + TimesColumn * w, line(k++), times.Value);
    }
    dc.TextOut(TextX, line(PhaseLine), MoonPhaseLine(Chart));
}
