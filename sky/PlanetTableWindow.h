// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TextResultWindow.h"
#include "planets/PlanetTable.h"
#include "horizon/HorizonProfile.h"
#include "sky/SkyRequest.h"

// The planet table window "OXPLANETENWIN": for one place and moment the
// seven planets with direction and altitude, rising, culmination and
// setting of the day, magnitude, elongation, distance and when they can be
// seen in the coming night, under the place lines of the program's lists.
// Titled "Planeten über <Ort> am <Datum> <Zeit>"; saves as text or CSV.
class PlanetTableWindow : public TextResultWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2555;

    // The table is computed here.
    // Below it, the times the planets clear the place's horizon profile
    // (nothing for a flat one).
    PlanetTableWindow(QWidget *parent, Printer *printer, const SkyRequest &request,
                      const HorizonProfile &horizon = {});

    const PlanetTable &Table() const { return Planets; }
    // "Planeten über Wien am 01.03.2023 19:00".
    static QString TitleOf(const SkyRequest &request);

protected:
    void FillContent() override;
    QByteArray CsvFileText() const override;

private:
    PlanetTable Planets;
    std::vector<std::string> Lines;
    QString PlaceName;
};
