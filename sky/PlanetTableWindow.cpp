// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/PlanetTableWindow.h"

#include "app/CoordinateTexts.h"
#include "app/TextPane.h"
#include "app/TitelWindow.h"
#include "planets/PlanetHorizon.h"
#include "platform/InterfaceTexts.h"
#include "text/CsvWriter.h"
#include "text/DecimalText.h"

#include <QIcon>

namespace {

// The place lines as the rise/set list writes them.
QStringList PlaceLines(const SkyRequest &request)
{
    return {
        ZoneLine(request.Zone),
        LongitudeLine(request.Longitude),
        LatitudeLine(request.Latitude),
        PlaceNameLine(request.PlaceName.isEmpty() ? PositionText(request.Longitude, request.Latitude)
                                                  : request.PlaceName),
    };
}

}

// Members are initialised in the order of their declaration, so Planets is ready when Lines is
// made from it. A place without a name goes by its position text in the title, the header and the
// CSV file alike.
PlanetTableWindow::PlanetTableWindow(QWidget *parent, Printer *printer, const SkyRequest &request,
                                     const HorizonProfile &horizon)
    : TextResultWindow(parent, TitleOf(request), printer),
      Planets(ComputePlanetTable(Observer{request.Longitude, request.Latitude}, request.Day, request.Month,
                                 request.Year, request.Time, request.Zone, horizon)),
      Lines(PlanetTableLines(Planets, ShownLanguage())),
      PlaceName(request.PlaceName.isEmpty() ? PositionText(request.Longitude, request.Latitude) : request.PlaceName)
{
    setObjectName(QStringLiteral("OXPLANETENWIN"));
    // The horizon times follow an empty line at the end of Lines, so the column heads stay at the
    // front, where the header code below and FillContent expect them.
    if (Planets.InModelYears && !horizon.Flat()) {
        const auto times = PlanetHorizonTimesOf(Observer{request.Longitude, request.Latitude}, request.Day,
                                                request.Month, request.Year, request.Zone, horizon);
        Lines.emplace_back();
        for (const std::string &line : PlanetHorizonLines(times, ShownLanguage()))
            Lines.push_back(line);
    }
    setWindowIcon(QIcon(QStringLiteral(":/sky/HIMMELICON.bmp")));
    HelpContext = HelpContextNumber;
    QStringList heads = PlaceLines(request);
    // Within the theory's years the heads become a fifth header line under the four place lines.
    // They get the same two spaces that FillContent puts before the rows, which keeps heads and
    // columns aligned.
    if (Planets.InModelYears)
        heads << QStringLiteral("  ") + QString::fromStdString(Lines.front());
    Header()->SetLineCount(int(heads.size()));
    for (int i = 0; i < heads.size(); ++i)
        Header()->SetLine(i, heads[i]);
    OfferCsvFile();
}

// Static because the base class needs the title before this window's members exist; for that
// reason it works out the place from the request and not from PlaceName.
QString PlanetTableWindow::TitleOf(const SkyRequest &request)
{
    const QString place =
        request.PlaceName.isEmpty() ? PositionText(request.Longitude, request.Latitude) : request.PlaceName;
    const QString title = tr("Planeten über %1 am %2.%3.%4 %5")
                              .arg(place)
                              .arg(request.Day, 2, 10, QLatin1Char('0'))
                              .arg(request.Month, 2, 10, QLatin1Char('0'))
                              .arg(request.Year)
                              .arg(QString::fromStdString(HourText(request.Time)));
    // The clock of the place's region, when the moment is read on it.
    return request.ClockName.isEmpty() ? title : title + QStringLiteral(" (%1)").arg(request.ClockName);
}

void PlanetTableWindow::FillContent()
{
    // Outside the theory's years the one line says so; else the first
    // line is the column header, which stands in the window's header.
    const std::size_t first = Planets.InModelYears ? 1 : 0;
    for (std::size_t i = first; i < Lines.size(); ++i)
        Pane()->AddLine(QStringLiteral("  ") + QString::fromStdString(Lines[i]));
    UpdateScrollRange();
}

// Written from the stored table and not from Lines, so the horizon times appended in the
// constructor are not passed on. The language is asked for at each call, while Lines keeps that of
// the window's construction.
QByteArray PlanetTableWindow::CsvFileText() const
{
    return QByteArray::fromStdString(
        PlanetTableCsv(Planets, PlaceName.toStdString(), ShownLanguage(), CsvWriter::SeparatorFor(ShownLanguage())).Text());
}
