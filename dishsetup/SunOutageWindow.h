// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TextResultWindow.h"
#include "dish/OutageReport.h"
#include "horizon/HorizonProfile.h"

// The sun-outage window "OXSUNOUTAGEWIN": for one satellite, one place and
// one year the days on which the sun passes through the dish's beam, with
// start, closest approach and end in the place's local time, under a
// header naming the satellite with its direction and elevation, the place,
// the feed rotation and the beam. Titled "Sonnenstörungen für <satellite>
// in <place> <year>". It saves as text or as CSV.
class SunOutageWindow : public TextResultWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2545;

    // The search runs here; `satelliteName` and `placeName` may be empty
    // (the title then gives the satellite's position or the place's
    // coordinates).
    SunOutageWindow(QWidget *parent, Printer *printer, const SunOutageRequest &request,
                    const QString &satelliteName, const QString &placeName, const HorizonProfile &profile = {});

    const OutageReport &Report() const { return Outages; }

protected:
    void FillContent() override;
    // One row per outage day under a header row.
    QByteArray CsvFileText() const override;

private:
    OutageReport Outages;
    bool ProfileInForce = false;
};
