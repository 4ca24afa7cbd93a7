// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/MultifeedReport.h"

#include "dish/PolarMount.h"
#include "dish/ReportText.h"
#include "dish/SatelliteView.h"
#include "text/DecimalText.h"
#include "text/Phrase.h"

#include <cmath>

namespace {

// German names reach 22 letters ("Zu erwartender Verlust").
constexpr std::size_t NameColumn = 23;
// What a printed page holds beside the report's indent.
constexpr std::size_t LineWidth = 72;

// Turns the signed millimetres into unsigned ones with a side word, so a right of -62.4 and an up
// of 8.7 become "62 mm left, 9 mm higher". Zero counts as right and as higher, which is what a
// satellite at the position of the first one gets.
std::string SideText(double right, double up, InterfaceLanguage language)
{
    const std::string across = DecimalText(std::fabs(right), 0)
        + (right < 0 ? Phrase(language, " mm links", " mm left") : Phrase(language, " mm rechts", " mm right"));
    const std::string height = DecimalText(std::fabs(up), 0)
        + (up < 0 ? Phrase(language, " mm tiefer", " mm lower") : Phrase(language, " mm höher", " mm higher"));
    return across + ", " + height;
}

}

MultifeedReport::MultifeedReport(const MultifeedSetup &setup, const std::string &placeName, InterfaceLanguage language)
    : Setup(setup), PlaceName(placeName), Language(language)
{
}

// Pairs the given satellite with the first of the list. The place, the dish and the main satellite
// stay the same from call to call, so each further feed is measured from the one in the focus and
// not from its neighbour.
MultifeedRequest MultifeedReport::RequestFor(const SatelliteListEntry &second) const
{
    MultifeedRequest request;
    request.Latitude = Setup.Latitude;
    request.Longitude = Setup.Longitude;
    // The test keeps front() from being called on an empty list, where it is undefined; the main
    // longitude is then 0.
    request.MainLongitude = Setup.Satellites.empty() ? 0 : Setup.Satellites.front().Longitude;
    request.SecondLongitude = second.Longitude;
    request.Dish = Setup.Dish;
    // A focal length of 0 is passed on as it is; Multifeed::FocalLength replaces it with 0.6 of
    // the diameter, so a dish of 80 cm counts as 48 cm.
    request.FocalLength = Setup.FocalLength;
    return request;
}

// The position always appears, in brackets after a name or alone without one, so two entries of
// the same name can still be told apart.
std::string MultifeedReport::SatelliteText(const SatelliteListEntry &satellite) const
{
    const std::string position = EastWestDegrees(satellite.Longitude, 1, Language);
    return satellite.Name.empty() ? position : satellite.Name + " (" + position + ")";
}

std::string MultifeedReport::Title() const
{
    std::string names;
    // Names is empty only before the first entry, so the separator stands between entries and not
    // in front: three satellites read "A + B + C". An entry without a name is listed by its
    // orbital position.
    for (const SatelliteListEntry &satellite : Setup.Satellites)
        names += (names.empty() ? "" : " + ") + (satellite.Name.empty() ? EastWestDegrees(satellite.Longitude, 1, Language)
                                                                        : satellite.Name);
    return Phrase(Language, "Multifeed für ", "Multifeed for ") + names + Phrase(Language, " in ", " at ")
        + (PlaceName.empty() ? PlaceDegrees(Setup.Latitude, Setup.Longitude, Language) : PlaceName);
}

// Builds the block of one further feed: a spacer line, the satellite and its five fields. It reads
// the front of the satellite list and so needs at least one entry, which the early return in Lines
// ensures.
std::vector<std::string> MultifeedReport::FeedLines(const SatelliteListEntry &second) const
{
    const Multifeed feed(RequestFor(second));
    // The spacing is the plain difference of the two longitudes, unlike Angle(), which is seen
    // from the place. The remainder folds it into -180 to 180 for pairs on both sides of the 180
    // degree meridian: 179 and -179 differ by 358, which becomes -2 and is shown as 2.
    const double spacing = std::fabs(std::remainder(second.Longitude - Setup.Satellites.front().Longitude, 360.0));
    return {
        " ",
        "  " + SatelliteText(second) + ":",
        ReportField(Phrase(Language, "Winkel vom Standort", "Angle from the site"),
                    DecimalText(feed.Angle(), 2) + Phrase(Language, "° (in der Bahn ", "° (along the orbit ")
                        + DecimalText(spacing, 1) + "°)",
                    NameColumn),
        ReportField(Phrase(Language, "LNB-Versatz", "LNB offset"), DecimalText(feed.Offset(), 0) + " mm", NameColumn),
        ReportField(Phrase(Language, "Seite (von hinten)", "Side (from behind)"),
                    SideText(feed.OffsetRight(), feed.OffsetUp(), Language), NameColumn),
        ReportField(Phrase(Language, "Höhenunterschied", "Elevation difference"),
                    DecimalText(feed.ElevationDifference(), 2) + "°", NameColumn),
        ReportField(Phrase(Language, "Zu erwartender Verlust", "Expected loss"),
                    Phrase(Language, "etwa ", "about ") + DecimalText(feed.Loss(), 1) + " dB ("
                        + DecimalText(feed.BeamWidths(), 1) + Phrase(Language, " Keulenbreiten daneben)",
                                                                     " beam widths off the axis)"),
                    NameColumn)};
}

// Puts the report together in a fixed order: dish, focal length and focus satellite, then a
// warning for each satellite that is not visible, then a block for each further feed, and last the
// note on the assumptions.
std::vector<std::string> MultifeedReport::Lines() const
{
    // Without a satellite there is nothing in the focus; the front() calls below and in FeedLines
    // rely on this return.
    if (Setup.Satellites.empty())
        return {};
    // The first satellite is paired with itself here because only FocalLength() is read from the
    // result, and that depends on the dish and the setup alone, not on the second satellite.
    const Multifeed any(RequestFor(Setup.Satellites.front()));
    std::vector<std::string> lines{
        Phrase(Language, "  Antenne: ", "  Dish: ") + DecimalText(Setup.Dish.Diameter, 0) + " cm, "
            + DecimalText(Setup.Dish.Frequency, 1) + Phrase(Language, " GHz, Keulenbreite ", " GHz, beam width ")
            + DecimalText(Setup.Dish.Width(), 2) + "°",
        Phrase(Language, "  Brennweite ", "  Focal length ") + DecimalText(any.FocalLength(), 1) + " cm"
            + (Setup.FocalLength > 0 ? std::string()
                                     : Phrase(Language, " (0.6 × Durchmesser, übliche Offsetantenne)",
                                              " (0.6 × diameter, a common offset dish)")),
        Phrase(Language, "  Im Brennpunkt: ", "  In the focus: ") + SatelliteText(Setup.Satellites.front())};
    const PolarMount place(Setup.Latitude, Setup.Longitude);
    // This loop includes the satellite in the focus. A satellite that fails the test only gains a
    // warning line; its feed block still follows below.
    for (const SatelliteListEntry &satellite : Setup.Satellites) {
        const double elevation = place.Elevation(satellite.Longitude);
        if (!SatelliteView::CountsAsVisible(elevation))
            lines.push_back(Phrase(Language, "  Nicht sichtbar: ", "  Not visible: ") + SatelliteText(satellite)
                            + Phrase(Language, " (Höhe ", " (elevation ") + DecimalText(elevation, 2) + "°)");
    }
    // Index 0 is the satellite in the focus and needs no offset, so the blocks start at 1. With a
    // single satellite none is written and the closing note follows directly.
    for (std::size_t i = 1; i < Setup.Satellites.size(); ++i)
        for (const std::string &line : FeedLines(Setup.Satellites[i]))
            lines.push_back(line);
    lines.push_back(" ");
    for (const std::string &line : WrappedLines(
             Phrase(Language,
                    "Der Versatz liegt dem Satelliten gegenüber (die Antenne spiegelt den Himmel im Brennpunkt). "
                    "Annahme für den Verlust: 0.2 dB × (Winkel / Keulenbreite)², die Regel für einen seitlich "
                    "versetzten Feed an einem Paraboloid mit f/D um 0.6; ein grober Richtwert.",
                    "The offset lies opposite the satellite (the dish mirrors the sky in its focus). Assumption for "
                    "the loss: 0.2 dB × (angle / beam width)², the rule for a laterally displaced feed of a "
                    "paraboloid with f/D near 0.6; a rough figure."),
             "  ", LineWidth))
        lines.push_back(line);
    return lines;
}

// Calculates the same feeds as Lines, but as bare numbers with the units in the heads. The two
// offset parts keep their signs, negative for left and for lower, where the text uses words. The
// cells must stay in the order of the heads. Visibility is not noted here.
CsvWriter MultifeedReport::Csv(char separator) const
{
    CsvWriter csv(separator);
    csv.AddRow({Phrase(Language, "Satellit", "Satellite"), Phrase(Language, "Position (Ost positiv)", "Position (east positive)"),
                Phrase(Language, "Winkel vom Standort (°)", "Angle from the site (°)"),
                Phrase(Language, "LNB-Versatz (mm)", "LNB offset (mm)"),
                Phrase(Language, "Versatz rechts (mm, von hinten)", "Offset right (mm, from behind)"),
                Phrase(Language, "Versatz oben (mm)", "Offset up (mm)"),
                Phrase(Language, "Höhenunterschied (°)", "Elevation difference (°)"),
                Phrase(Language, "Verlust (dB, grob)", "Loss (dB, rough)"),
                Phrase(Language, "Brennweite (cm)", "Focal length (cm)")});
    // With no satellite or just one the loop does not run, and the table is the header row alone.
    for (std::size_t i = 1; i < Setup.Satellites.size(); ++i) {
        const SatelliteListEntry &second = Setup.Satellites[i];
        const Multifeed feed(RequestFor(second));
        // The position changes sign because the entries count west as positive and the column
        // counts east: a stored -19.2 is written as 19.20. The focal length is the same in each
        // row, since it belongs to the dish.
        csv.AddRow({second.Name.empty() ? EastWestDegrees(second.Longitude, 1, Language) : second.Name,
                    DecimalText(-second.Longitude, 2), DecimalText(feed.Angle(), 2),
                    DecimalText(feed.Offset(), 1), DecimalText(feed.OffsetRight(), 1), DecimalText(feed.OffsetUp(), 1),
                    DecimalText(feed.ElevationDifference(), 2), DecimalText(feed.Loss(), 2),
                    DecimalText(feed.FocalLength(), 1)});
    }
    return csv;
}
