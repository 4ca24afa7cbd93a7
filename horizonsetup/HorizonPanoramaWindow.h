// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/GraphicResultWindow.h"
#include "horizonsetup/PanoramaDrawing.h"
#include "horizonsetup/PanoramaScene.h"

// The window "Horizont-Panorama" ("OXHORIZONPANWIN"): the place's profile
// over all directions with the sun's and the moon's paths of the day and
// the geostationary arc with the chosen satellite (DrawPanorama), two
// pixels a degree of azimuth and four a degree of altitude. Prints on one
// page, copies and saves as BMP like every graphic result window.
class HorizonPanoramaWindow : public GraphicResultWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2575;

    HorizonPanoramaWindow(QWidget *parent, Printer *printer, const PanoramaScene &scene, const PanoramaTexts &texts);

    // The plot's place in the window's client area.
    static PanoramaFrame Frame();
    const PanoramaScene &Scene() const { return Shown; }

    QSize sizeHint() const override;

protected:
    void Paint(DeviceContext &dc) override;

private:
    PanoramaScene Shown;
    PanoramaTexts Texts;
};
