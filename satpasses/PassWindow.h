// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/TextResultWindow.h"
#include "language/InterfaceLanguage.h"
#include "orbits/PassListing.h"

// What a pass list is for.
struct PassPlace
{
    QString Name;
    double Latitude = 0;      // degrees north
    double WestLongitude = 0; // degrees, west positive
    double Zone = 0;          // hours east of UTC
};

struct PassRequest
{
    PassPlace Place;
    double StartJulianDate = 0; // 0:00 local time of the first day
    int Days = 10;
    double MinimumAltitude = 10;
    bool VisibleOnly = false;
    double StampJulianDate = 0; // the moment the list is made (the calendar's stamp)
};

// The pass window "OXPASSWIN" ("Überflüge über <place>"): one line per pass
// of the chosen satellites in the order of their start (date, start time
// and direction, culmination time, altitude and direction, end time and
// direction, brightness, visible, sunlight with the moments of entering
// and leaving the earth's shadow) under a header with the place, the days
// and the columns; sets whose orbit cannot be followed are named below with
// their reason. Saves as text, CSV or iCalendar; prints fitted to the page.
class PassWindow : public TextResultWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2560;

    PassWindow(QWidget *parent, Printer *printer, const std::vector<ElementSet> &sets, const PassRequest &request,
               InterfaceLanguage language);

    bool HandleCommand(int id) override;

    const PassListing &Listing() const { return Passes; }
    QByteArray CsvFileText() const override;
    QByteArray CalendarFileText() const;

    static QString CalendarSaveType();

protected:
    void FillContent() override;

private:
    void SavePasses();
    void PrintPasses();

    PassRequest Request;
    InterfaceLanguage Language;
    PassListing Passes;
    QString Proposed = QStringLiteral("*.txt");
};
