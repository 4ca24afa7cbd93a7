// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/MotorReport.h"

#include "dish/ReportText.h"
#include "text/DecimalText.h"
#include "text/Phrase.h"

#include <cmath>
#include <cstdio>

namespace {

// Reports which satellites of a list a motorised dish on a polar mount can be turned to, as text
// lines and as CSV. Both outputs ask one mount, set up from the place in the constructor, for each
// satellite's elevation, motor angle and pointing error. A satellite at or below the horizon gets
// no angle or error. The text table relies on the two alignment helpers, which count letters
// rather than bytes; this width is the one they cut or fill names to.
constexpr std::size_t NameWidth = 24;

// The name cut or padded to NameWidth letters (UTF-8).
std::string NameColumn(const std::string &name)
{
    std::string text;
    std::size_t letters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const bool starts = (static_cast<unsigned char>(name[i]) & 0xC0) != 0x80;
        // Stops only where a new letter begins, so the continuation bytes of the 24th letter are
        // still taken and no letter is cut in half.
        if (starts && letters == NameWidth)
            break;
        letters += starts ? 1 : 0;
        // A tab would count as one letter but move the columns after it.
        text += name[i] == '\t' ? ' ' : name[i];
    }
    // The result has 25 letters in every case: 24 and a separating blank. The count never exceeds
    // NameWidth, so the unsigned subtraction cannot wrap.
    return text + std::string(NameWidth - letters + 1, ' ');
}

std::string RightAligned(const std::string &text, std::size_t width)
{
    std::size_t letters = 0;
    for (const char c : text)
        letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    // Text that is too long is returned uncut; the comparison keeps the unsigned difference from
    // wrapping. "12.50°" has 7 bytes but 6 letters, so width 8 gives 2 blanks.
    return std::string(letters < width ? width - letters : 0, ' ') + text;
}

}

MotorReport::MotorReport(double latitude, double longitude, const std::vector<SatelliteListEntry> &satellites,
                         double limit, const std::string &placeName, InterfaceLanguage language)
    : Mount(latitude, longitude), Latitude(latitude), Longitude(longitude), Satellites(satellites), Limit(limit),
      PlaceName(placeName), Language(language)
{
}

std::string MotorReport::Title() const
{
    return Phrase(Language, "Motoranlage in ", "Motorised dish at ")
        + (PlaceName.empty() ? PlaceDegrees(Latitude, Longitude, Language) : PlaceName);
}

std::string MotorReport::Reach(const SatelliteListEntry &satellite) const
{
    // The horizon is tested before the limit, so a satellite that fails both is reported as
    // "horizon". An elevation of exactly 0 counts as not visible, as it does in Lines.
    if (Mount.Elevation(satellite.Longitude) <= 0)
        return Phrase(Language, "nein: Horizont", "no: horizon");
    // Uses the report's own limit, the one printed in the head of Lines.
    if (!Mount.Reaches(satellite.Longitude, Limit))
        return Phrase(Language, "nein: Grenze", "no: limit");
    return Phrase(Language, "ja", "yes");
}

std::vector<std::string> MotorReport::Lines() const
{
    std::vector<std::string> lines{
        Phrase(Language, "  Ort: ", "  Place: ") + (PlaceName.empty() ? "" : PlaceName + ", ")
            + PlaceDegrees(Latitude, Longitude, Language),
        Phrase(Language, "  Polarhalterung: Achsenhöhe ", "  Polar mount: axis elevation ")
            + DecimalText(Mount.AxisElevation(), 2) + Phrase(Language, "°, Deklinationsversatz ", "°, declination offset ")
            + DecimalText(Mount.DeclinationOffset(), 2) + "°",
        Phrase(Language, "  Motorgrenze: ±", "  Motor limit: ±") + DecimalText(Limit, 1)
            + Phrase(Language, "° beiderseits des Meridians", "° either side of the meridian"),
        Phrase(Language, "  Fehler: Winkel zwischen der Richtung der Polarhalterung und der wahren",
               "  Error: angle between where the polar mount points and the true"),
        Phrase(Language, "  Richtung zum Satelliten.", "  direction of the satellite."),
        " ",
        "  " + NameColumn(Phrase(Language, "Satellit", "Satellite")) + Phrase(Language,
            "  Position   Motorwinkel  Fehler  erreichbar", "  Position   Motor angle   Error  reachable")};
    for (const SatelliteListEntry &satellite : Satellites) {
        const bool above = Mount.Elevation(satellite.Longitude) > 0;
        // The widths 10, 14 and 8 and the two blanks before the last column match the spacing
        // inside the heading's text, in both languages; change them together.
        lines.push_back("  " + NameColumn(satellite.Name)
                        + RightAligned(EastWestDegrees(satellite.Longitude, 1, Language), 10)
                        + RightAligned(above ? EastWestDegrees(Mount.MotorAngle(satellite.Longitude), 2, Language) : "-", 14)
                        + RightAligned(above ? DecimalText(Mount.PointingError(satellite.Longitude), 2) + "°" : "-", 8)
                        + "  " + Reach(satellite));
    }
    return lines;
}

CsvWriter MotorReport::Csv(char separator) const
{
    CsvWriter csv(separator);
    // These headings and the cells below must keep the same order and number.
    csv.AddRow({Phrase(Language, "Satellit", "Satellite"), Phrase(Language, "Position (Ost positiv)", "Position (east positive)"),
                Phrase(Language, "Motorwinkel (° von Süden, West positiv)", "Motor angle (° from south, west positive)"),
                Phrase(Language, "Fehler (°)", "Error (°)"), Phrase(Language, "Erreichbar", "Reachable"),
                Phrase(Language, "Achsenhöhe (°)", "Axis elevation (°)"),
                Phrase(Language, "Deklinationsversatz (°)", "Declination offset (°)")});
    for (const SatelliteListEntry &satellite : Satellites) {
        const bool above = Mount.Elevation(satellite.Longitude) > 0;
        // The list's longitudes are west positive and this column is east positive: -19.2 is
        // written as 19.20. Angle and error stay empty below the horizon, where the lines show
        // "-".
        csv.AddRow({satellite.Name, DecimalText(-satellite.Longitude, 2),
                    above ? DecimalText(Mount.MotorAngle(satellite.Longitude), 2) : "",
                    above ? DecimalText(Mount.PointingError(satellite.Longitude), 2) : "",
                    Mount.Reaches(satellite.Longitude, Limit) ? Phrase(Language, "ja", "yes") : Phrase(Language, "nein", "no"),
                    DecimalText(Mount.AxisElevation(), 2), DecimalText(Mount.DeclinationOffset(), 2)});
    }
    return csv;
}
