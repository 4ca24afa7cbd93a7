// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizonsetup/HorizonPanoramaWindow.h"

#include "platform/DeviceContext.h"

namespace {

// Fixes the plot's size and place in pixels and passes the stored scene to DrawPanorama whenever
// the window paints, on screen or on paper.
constexpr int PlotLeft = 50;
constexpr int PlotTop = 50;
// The extra pixel gives 0 and 360 degrees a column each: 720 steps of half a degree need 721
// columns. The height is made the same way.
constexpr int PlotWidth = 2 * 360 + 1;
constexpr int PlotHeight = 4 * 100 + 1;
constexpr int Margin = 40;

}

HorizonPanoramaWindow::HorizonPanoramaWindow(QWidget *parent, Printer *printer, const PanoramaScene &scene,
                                             const PanoramaTexts &texts)
    : GraphicResultWindow(parent, texts.Title, printer), Shown(scene), Texts(texts)
{
    setObjectName(QStringLiteral("OXHORIZONPANWIN"));
    HelpContext = HelpContextNumber;
}

PanoramaFrame HorizonPanoramaWindow::Frame()
{
    return {QRect(PlotLeft, PlotTop, PlotWidth, PlotHeight)};
}

QSize HorizonPanoramaWindow::sizeHint() const
{
    return {PlotLeft + PlotWidth + Margin, PlotTop + PlotHeight + Margin};
}

void HorizonPanoramaWindow::Paint(DeviceContext &dc)
{
    // Any device other than a raster display gets the black printer style.
    const bool printer = dc.GetDeviceCaps(DeviceCap::Technology) != int(DeviceInfo::Technology::RasterDisplay);
    DrawPanorama(dc, Frame(), Shown, Texts, printer);
}
