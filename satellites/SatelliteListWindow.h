// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Standort.h"
#include "app/TextResultWindow.h"
#include "horizon/HorizonProfile.h"
#include "orbits/SatelliteListEntry.h"

#include <vector>

// The satellite list window "OXSATWINDOW": for the current location the
// orbital position, direction, elevation and distance of every satellite
// of the satellite file, or that it is not visible, above four lines about
// the place. Computed when the window is set up and again when the list
// is updated; it opens scrolled to the first satellite visible from the
// place.
class SatelliteListWindow : public TextResultWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2530;

    // The list is of the satellite file `satelliteFile` for `place`.
    SatelliteListWindow(QWidget *parent, const QString &title, Printer *printer, const QString &satelliteFile,
                        const Standort &place, const HorizonProfile &profile = {});

    // The lines computed again from the satellite file as it is now.
    void ReadListAgain();

protected:
    void FillContent() override;
    // One row per satellite line of the file, for the place listed.
    QByteArray CsvFileText() const override;

private:
    QString SatelliteFilePath;
    std::vector<SatelliteListLine> FileLines; // read once, when the window is set up
    Standort Place;
    HorizonProfile Profile;
};
