// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/HorizonProfile.h"

#include <QWidget>

// The small panorama of the horizon dialog: azimuth 0..360 across (north
// at both ends), altitude -10..60 degrees up, the profile as a dark
// silhouette over a sky, a line every 45 degrees. Shows the profile it was
// last given.
class HorizonSketch : public QWidget
{
    Q_OBJECT

public:
    static constexpr double LowestAltitude = -10;
    static constexpr double HighestAltitude = 60;

    explicit HorizonSketch(QWidget *parent);

    void SetProfile(const HorizonProfile &profile);
    const HorizonProfile &Profile() const { return Shown; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    HorizonProfile Shown;
};
