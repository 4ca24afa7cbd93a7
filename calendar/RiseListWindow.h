// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Standort.h"
#include "app/TextResultWindow.h"
#include "calendar/RiseListContent.h"
#include "calendar/RiseListRequest.h"

#include <QCursor>

#include <array>
#include <vector>

// The rise/set list window "OXRISEWINDOW": one line per day from the
// engine's rise list for the current location, under two column heads and
// above a footer naming zone, coordinates, place and twilight. While the
// list is computed the mouse cursor runs through ten pictures. It saves as
// text or as CSV.
class RiseListWindow : public TextResultWindow
{
    Q_OBJECT

public:
    static constexpr int HelpContextNumber = 2510;
    static constexpr int FirstCursor = 3000;
    static constexpr int CursorCount = RiseListContent::CursorSteps;

    // The request and the place are read here; later changes of them do
    // not matter.
    RiseListWindow(QWidget *parent, const QString &title, Printer *printer,
                   const RiseListRequest &request, const Standort &place, const HorizonProfile &profile = {});

    // The cursor of step 0..9 (resource 3000 + step).
    const QCursor &ProgressCursor(int step) const { return Cursors.at(step); }

protected:
    void FillContent() override;
    // The list lines as CSV rows under a header row; the heads and the
    // footer have no row.
    QByteArray CsvFileText() const override;

private:
    RiseListRequest Request;
    Standort Place;
    HorizonProfile Profile;
    double ListZone = 0;
    // The list lines as the engine wrote them, for the CSV file.
    QStringList EngineLines;
    QStringList DayOffsets; // the offset of each engine line's day
    bool ZoneColumn = false; // the offset changes within the list
    std::vector<HorizonDayTimes> HorizonTimes; // each day's, with a profile
    std::array<QCursor, CursorCount> Cursors;
};
