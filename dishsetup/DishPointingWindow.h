// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TextResultWindow.h"
#include "dish/DishPointing.h"
#include "dish/PointingReport.h"
#include "horizon/HorizonProfile.h"

#include <optional>

// The dish pointing window "OXDISHPOINTWIN", titled "Antennenausrichtung
// für <satellite> in <place>": one line per value an installer sets
// (directions, declination and compass, elevation and mount, feed
// rotation, distance and delay, beam, obstacle clearance, outage seasons).
// It saves as text or as CSV (one row per value).
class DishPointingWindow : public TextResultWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2550;

    // The computation runs here; `satelliteName` and `placeName` may be
    // empty (the title then gives the position or the coordinates). The
    // texts are in `language`, else in the language shown.
    DishPointingWindow(QWidget *parent, Printer *printer, const DishPointingRequest &request,
                       const WorldMagneticModel &model, const QString &satelliteName, const QString &placeName,
                       std::optional<InterfaceLanguage> language = std::nullopt,
                       const HorizonProfile &profile = {});

    const PointingReport &Report() const { return Text; }

protected:
    void FillContent() override;
    QByteArray CsvFileText() const override;

private:
    DishPointing Pointing;
    PointingReport Text;
    HorizonProfile Profile;
};
