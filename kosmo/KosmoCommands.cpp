// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/KosmoCommands.h"

#include "dish/FeedRotation.h"
#include "dish/HorizonDayText.h"
#include "dish/OutageHorizon.h"
#include "dish/PointingHorizon.h"
#include "dish/OutageCsv.h"
#include "dish/OutageReport.h"
#include "dish/PointingReport.h"
#include "dish/RiseListCsv.h"
#include "dish/SatelliteCsv.h"
#include "dish/SatelliteView.h"
#include "dish/WorldMagneticModel.h"
#include "clock/ClockRiseList.h"
#include "clock/ClockZone.h"
#include "kosmo/DataFolder.h"
#include "clock/DishClock.h"
#include "horizon/HorizonCover.h"
#include "kosmolib.h"
#include "planets/PlanetHorizon.h"
#include "planets/PlanetTable.h"
#include "text/CsvWriter.h"
#include "text/DecimalText.h"
#include "text/EngineWords.h"
#include "text/Phrase.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The exit code of a refused argument, as for a wrong option.
constexpr int PlanetDateRefused = 2;

// The engine takes 16-bit numbers. The date and kind that the command line accepts (years -4000 to
// 9999) fit without loss.
int16_t Short(int value)
{
    return static_cast<int16_t>(value);
}

// Prints the two lines that sun and moon share; any `visible` other than 0 counts as visible.
void PrintBody(InterfaceLanguage language, const char *name, double ra, double de, double az, double el,
               int16_t visible, const char *rise, const char *set)
{
    std::printf("%s  RA %.4f h  Dec %.4f  Az %.4f  El %.4f  %s\n", name, ra, de, az, el,
                visible ? Phrase(language, "sichtbar", "visible") : Phrase(language, "unsichtbar", "not visible"));
    std::printf(Phrase(language, "  Aufgang %s  Untergang %s\n", "  Rise %s  Set %s\n"),
                RiseSetTime(rise, language).c_str(), RiseSetTime(set, language).c_str());
}

// The moon's phase line: waxing or waning and the days to the next full or
// new moon.
void PrintPhase(InterfaceLanguage language)
{
    // Both calls read what the engine last computed, so MOON_CALCULATE must have run; PrintMoon
    // prints this line last.
    const bool waxing = MOON_ZUNEHMEND() != 0;
    const int days = MOON_DAYS_TO_FULL();
    if (language != InterfaceLanguage::English) {
        std::printf("  %s, %d Tage bis %s\n", waxing ? "zunehmend" : "abnehmend", days, waxing ? "Vollmond" : "Neumond");
        return;
    }
    std::printf("  %s, %d %s to %s\n", waxing ? "waxing" : "waning", days, days == 1 ? "day" : "days",
                waxing ? "full moon" : "new moon");
}


void PrintCsv(const CsvWriter &csv)
{
    // fputs adds no line end of its own, unlike puts.
    std::fputs(csv.Text().c_str(), stdout);
}

// The clock for the arguments: the region's when Region finds one, otherwise the fixed offset in
// `Zone`.
ClockZone ClockOfArguments(const KosmoArguments &a)
{
    if (const std::optional<ClockZone> region = ClockZone::Region(QString::fromStdString(a.Region)))
        return *region;
    return ClockZone::Fixed(a.Zone);
}

// Passes the year but not the day or month. PrintOutage calls this twice and gets equal requests,
// since all of it comes from `a`.
SunOutageRequest OutageRequest(const KosmoArguments &a)
{
    SunOutageRequest request;
    request.Latitude = a.Latitude;
    request.Longitude = a.Longitude;
    request.Zone = a.Zone;
    request.SatelliteLongitude = a.Satellite;
    request.Year = a.Year;
    request.Dish.Diameter = a.Diameter;
    request.Dish.Frequency = a.Frequency;
    request.Clock = DishClockOf(ClockOfArguments(a));
    return request;
}

// Beside the place and dish this needs the full date, the offset of the dish and the horizon
// profile.
DishPointingRequest PointingRequest(const KosmoArguments &a)
{
    DishPointingRequest request;
    request.Latitude = a.Latitude;
    request.Longitude = a.Longitude;
    request.Zone = a.Zone;
    request.SatelliteLongitude = a.Satellite;
    request.Day = a.Day;
    request.Month = a.Month;
    request.Year = a.Year;
    request.Dish.Diameter = a.Diameter;
    request.Dish.Frequency = a.Frequency;
    request.Offset = a.Offset;
    request.Clock = DishClockOf(ClockOfArguments(a));
    request.Horizon = a.Horizon;
    return request;
}

// The list's CSV header, with the columns of the times above the horizon
// when --horizon is given.
// The list's CSV header: with the zone in the time heads, or a zone
// column where the offset changes; then the columns over the horizon.
CsvWriter::Row ListCsvHeader(const KosmoArguments &a, bool zoneColumn)
{
    CsvWriter::Row header =
        zoneColumn ? RiseListCsv::HeaderWithZoneColumn(a.Language) : RiseListCsv::Header(a.Zone, a.Language);
    // The horizon columns go last, after a zone column if there is one; PrintListCsv fills its
    // rows in the same order.
    if (a.HorizonGiven)
        std::ranges::copy(HorizonCsvHeader(a.Zone, a.Language), std::back_inserter(header));
    return header;
}

// The times over the --horizon profile on a day of the list, in the
// offset the clock shows that day.
std::optional<HorizonDayTimes> HorizonTimesOf(const KosmoArguments &a, const HorizonDate &date, const ClockRiseDay &day)
{
    if (!a.HorizonGiven)
        return std::nullopt;
    // OffsetBefore is in seconds, the place wants hours: 7200 gives 2, and 19800 gives 5.5.
    // Without a region the offset is the same every day.
    const double zone = a.Region.empty() ? a.Zone : day.OffsetBefore / 3600.0;
    return HorizonDayTimesOf(HorizonPlace{a.Latitude, a.Longitude, zone}, date, a.Horizon);
}

// The lines are data and not formats, so a percent sign in them is printed as it is.
void PrintLines(const std::vector<std::string> &lines)
{
    for (const std::string &line : lines)
        std::puts(line.c_str());
}

void PrintTexts(const QStringList &lines)
{
    for (const QString &line : lines)
        std::printf("%s\n", line.toStdString().c_str());
}

// Prints the list as CSV, one row for each day that RiseListCsv can turn into one.
void PrintListCsv(const QList<ClockRiseDay> &days, const KosmoArguments &a)
{
    const InterfaceLanguage language = a.Language;
    // Decided over all days before the header is written, so that each row has the same columns as
    // the header.
    const bool zoneColumn = OffsetChanges(days);
    CsvWriter csv(CsvSeparatorOf(a));
    csv.AddRow(ListCsvHeader(a, zoneColumn));
    HorizonDate date{a.Day, a.Month, a.Year};
    for (const ClockRiseDay &day : days) {
        if (std::optional<CsvWriter::Row> row = RiseListCsv::Row(day.Line.constData(), language)) {
            if (zoneColumn)
                row->push_back(DayOffsetText(day).toStdString());
            // Depends on --horizon being given, not on the profile: a flat one still fills its
            // cells, because the header has their columns.
            if (const std::optional<HorizonDayTimes> horizon = HorizonTimesOf(a, date, day))
                std::ranges::copy(HorizonCsvCells(*horizon, language), std::back_inserter(*row));
            csv.AddRow(*row);
        }
        // Outside the `if`, so that the date moves on even past a day without a row. Otherwise the
        // later days would get the horizon times of a wrong date.
        date = NextEngineDate(date);
    }
    PrintCsv(csv);
}

}

void PrintList(const KosmoArguments &a)
{
    ClockRiseRequest request;
    request.EngineKind = a.Twilight;
    request.Breite = a.Latitude;
    request.Laenge = a.Longitude;
    request.Day = a.Day;
    request.Month = a.Month;
    request.Year = a.Year;
    request.Count = a.Days;
    request.Zone = a.Zone;
    const QList<ClockRiseDay> days = ClockRiseList(ClockOfArguments(a), request, a.Language);
    if (a.Csv) {
        PrintListCsv(days, a);
        return;
    }
    // The days carry no date that is used here, so this one is counted along with them, one step
    // for each day.
    HorizonDate date{a.Day, a.Month, a.Year};
    for (const ClockRiseDay &day : days) {
        PrintTexts(day.ChangeLines);
        std::printf("%s\n", RiseListLine(day.Line.constData(), a.Language).c_str());
        PrintTexts(day.Notes);
        const std::optional<HorizonDayTimes> horizon = HorizonTimesOf(a, date, day);
        // A flat profile gets no line of its own in the text form, unlike the CSV, whose columns
        // are fixed by the header.
        if (horizon && !a.Horizon.Flat())
            std::printf("%s\n", HorizonListLine(*horizon, a.Language).c_str());
        date = NextEngineDate(date);
    }
}

void PrintSun(const KosmoArguments &a)
{
    // The engine keeps its input and results between calls: every SUN_SET_ call has to come before
    // SUN_CALCULATE, and every SUN_GET_ call after it.
    SUN_SET_BREITE(a.Latitude);
    SUN_SET_LAENGE(a.Longitude);
    SUN_SET_ZEITZONE(a.Zone);
    SUN_SET_TMJ(Short(a.Day), Short(a.Month), Short(a.Year));
    SUN_SET_TIME(a.Time);
    SUN_CALCULATE(Short(a.Kind));
    // Room for five characters and the end, as in "05:12"; snprintf cuts anything longer. As
    // copies they do not depend on the engine calls that follow.
    char rise[6], set[6];
    std::snprintf(rise, sizeof rise, "%s", SUN_GET_AUFGANG_STR());
    std::snprintf(set, sizeof set, "%s", SUN_GET_UNTERGANG_STR());
    PrintBody(a.Language, Phrase(a.Language, "Sonne", "Sun"), SUN_GET_RE(), SUN_GET_DE(), SUN_GET_AZ(), SUN_GET_EL(),
              SUN_IST_SICHTBAR(), rise, set);
    std::printf(Phrase(a.Language, "  Tag %.4f h  Nacht %.4f h\n", "  Day %.4f h  Night %.4f h\n"), SUN_GET_DAYLEN(),
                SUN_GET_NIGHTLENL());
}

void PrintMoon(const KosmoArguments &a)
{
    // The same order as for the sun: set, calculate, then get. There is no kind to choose here.
    MOON_SET_BREITE(a.Latitude);
    MOON_SET_LAENGE(a.Longitude);
    MOON_SET_ZEITZONE(a.Zone);
    MOON_SET_TMJ(Short(a.Day), Short(a.Month), Short(a.Year));
    MOON_SET_TIME(a.Time);
    MOON_CALCULATE();
    char rise[6], set[6];
    std::snprintf(rise, sizeof rise, "%s", MOON_GET_AUFGANG_STR());
    std::snprintf(set, sizeof set, "%s", MOON_GET_UNTERGANG_STR());
    PrintBody(a.Language, Phrase(a.Language, "Mond", "Moon"), MOON_GET_RE(), MOON_GET_DE(), MOON_GET_AZ(),
              MOON_GET_EL(), MOON_IST_SICHTBAR(), rise, set);
    // Needs the state that MOON_CALCULATE left above.
    PrintPhase(a.Language);
}

void PrintSatellite(const KosmoArguments &a)
{
    const SatelliteView view = SatelliteView::Compute(a.Latitude, a.Longitude, a.Satellite);
    // The CSV form ends here, so it never says whether the satellite is hidden by the profile.
    if (a.Csv) {
        CsvWriter csv(CsvSeparatorOf(a));
        csv.AddRow(SatelliteCsv::Header(a.Language));
        csv.AddRow(SatelliteCsv::Row(a.Name, view, a.Language));
        PrintCsv(csv);
        return;
    }
    std::printf(Phrase(a.Language, "Satellit  Azimut %s (von Nord)  Elevation %.2f  Entfernung %.0f km\n",
                       "Satellite  Azimuth %s (from north)  Elevation %.2f  Distance %.0f km\n"),
                AzimuthText(view.Direction.Azimuth, 2).c_str(), view.Elevation, view.Distance);
    // Only a visible satellite can be reported as hidden. The altitude printed is that of the
    // profile in the satellite's own direction.
    if (view.Visible && !a.Horizon.Flat() && Behind(a.Horizon, view.Direction.Azimuth, view.Elevation))
        std::printf(Phrase(a.Language, "  verdeckt (Horizont %s° hoch)\n", "  hidden (horizon %s° high)\n"),
                    DecimalText(a.Horizon.AltitudeAt(view.Direction.Azimuth), 1).c_str());
}

void PrintSkew(const KosmoArguments &a)
{
    const double angle = FeedRotation(a.Latitude, a.Longitude, a.Satellite);
    std::printf(Phrase(a.Language, "%s Grad Feeddrehung (positiv im Uhrzeigersinn, von hinten zum Satelliten gesehen)\n",
                       "%s degrees feed skew (positive clockwise, seen from behind towards the satellite)\n"),
                DecimalText(angle, 2).c_str());
    // The angle above is printed in either case; this line tells the reader that it is of no use
    // at this place.
    if (!SatelliteView::Compute(a.Latitude, a.Longitude, a.Satellite).Visible)
        std::puts(Phrase(a.Language, "  Satellit ist nicht sichtbar", "  Satellite is not visible"));
}

void PrintOutage(const KosmoArguments &a)
{
    OutageReport report(OutageRequest(a), a.Name, "", a.Language);
    // Done before any output, so that the text and the CSV show the same reduced days. A flat
    // profile leaves the report as computed.
    if (!a.Horizon.Flat())
        report.KeepDays(OutageDaysInFrontOfProfile(report.Days(), OutageRequest(a), a.Horizon));
    if (!a.Csv) {
        std::puts(report.Title().c_str());
        PrintLines(report.HeaderLines());
        PrintLines(report.DayLines());
        if (!a.Horizon.Flat())
            std::puts(Phrase(a.Language, "  Ohne die Minuten, in denen die Sonne hinter dem Horizont steht",
                             "  Without the minutes in which the sun stands behind the horizon"));
        return;
    }
    CsvWriter csv(CsvSeparatorOf(a));
    for (const CsvWriter::Row &row : OutageCsv::Table(report.Days(), a.Zone, a.Language))
        csv.AddRow(row);
    PrintCsv(csv);
}

void PrintPoint(const KosmoArguments &a)
{
    const WorldMagneticModel model(KosmoDataFolder(), a.Language);
    // A model that cannot be read does not end the command: the pointing is still computed and
    // printed. The message goes to standard error, so it does not mix with the CSV.
    if (!model.Read())
        std::fprintf(stderr, "kosmo: %s\n", model.Error().c_str());
    const DishPointing pointing(PointingRequest(a), model);
    const PointingReport report(pointing, a.Name, "", a.Language);
    // The CSV comes from the report alone; the horizon lines below belong to the text form.
    if (a.Csv) {
        PrintCsv(report.Csv(CsvSeparatorOf(a)));
        return;
    }
    std::puts(report.Title().c_str());
    PrintLines(report.Lines());
    PrintLines(PointingHorizonLines(pointing, a.Horizon, a.Language));
}

void PrintPlanets(const KosmoArguments &a)
{
    // Observer takes the longitude first, then the latitude, the other way round from HorizonPlace
    // above. Both are plain numbers, so the compiler would not notice a swap.
    const PlanetTable table =
        ComputePlanetTable(Observer{a.Longitude, a.Latitude}, a.Day, a.Month, a.Year, a.Time, a.Zone, a.Horizon);
    if (!table.InModelYears) {
        // A date the theory does not cover is refused as a wrong argument
        // is, with or without --csv, so that no script takes an empty
        // table for an answer.
        for (const std::string &line : PlanetTableLines(table, a.Language))
            std::fprintf(stderr, "kosmo: %s\n", line.c_str());
        // Ends the whole program from here, since this function returns nothing that could carry
        // the exit code to its caller.
        std::exit(PlanetDateRefused);
    }
    if (a.Csv) {
        PrintCsv(PlanetTableCsv(table, a.Name, a.Language, CsvSeparatorOf(a)));
        return;
    }
    std::printf(Phrase(a.Language, "Planeten am %02d.%02d.%04d %s (Zone %s)\n", "Planets on %02d.%02d.%04d %s (zone %s)\n"),
                a.Day, a.Month, a.Year, HourText(a.Time).c_str(),
                DecimalText(a.Zone, 1).c_str());
    PrintLines(PlanetTableLines(table, a.Language));
    // These times are computed separately for the whole day, so the time of --time is not passed.
    if (!a.Horizon.Flat())
        PrintLines(PlanetHorizonLines(
            PlanetHorizonTimesOf(Observer{a.Longitude, a.Latitude}, a.Day, a.Month, a.Year, a.Zone, a.Horizon),
            a.Language));
}
