// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/PassText.h"

#include "orbits/CivilTime.h"
#include "text/DecimalText.h"
#include "text/Phrase.h"

#include <cmath>
#include <cstdio>

namespace {

// Turns predicted passes, satellite names and orbit errors into German or English text. CellsOf
// formats one pass into separate cells, taking times from LocalTimeText, directions from
// CompassPoint and the light from SunlightText and BrightnessText. PassListLines joins those cells
// into a table of fixed columns, for which Padded supplies the blanks. Nothing is kept between
// calls: zone and language are handed down each time.
constexpr std::size_t NameWidth = 24;
constexpr std::size_t RuleWidth = 120;

// Clockwise from north in steps of 22.5 degrees, German before English; CompassPoint computes its
// index from this order.
constexpr PhrasePair Points[16] = {
    {"N", "N"},   {"NNO", "NNE"}, {"NO", "NE"}, {"ONO", "ENE"}, {"O", "E"},   {"OSO", "ESE"}, {"SO", "SE"}, {"SSO", "SSE"},
    {"S", "S"},   {"SSW", "SSW"}, {"SW", "SW"}, {"WSW", "WSW"}, {"W", "W"},   {"WNW", "WNW"}, {"NW", "NW"}, {"NNW", "NNW"},
};

std::string Padded(std::string text, std::size_t width)
{
    // The texts are ASCII but for the degree sign, which takes two bytes.
    std::size_t shown = 0;
    // Counts characters rather than bytes by skipping UTF-8 continuation bytes (10xxxxxx):
    // "45.00°" has seven bytes but counts six, so a width of 7 adds one blank. A plain size()
    // would set the columns after it one place too far left.
    for (unsigned char c : text)
        shown += (c & 0xC0) != 0x80;
    // A longer text is returned uncut and pushes the rest of its line to the right.
    if (shown < width)
        text.append(width - shown, ' ');
    return text;
}

std::string DateText(double julianDate, double zoneHours, InterfaceLanguage language)
{
    const CivilTime t = CivilTimeOf(julianDate, zoneHours);
    char text[32];
    // Both forms take ten characters for a four-digit year, as in 2026-03-05 and 05.03.2026, so
    // the date column fits either language.
    if (language == InterfaceLanguage::English)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.Year, t.Month, t.Day);
    else
        std::snprintf(text, sizeof text, "%02d.%02d.%04d", t.Day, t.Month, t.Year);
    return text;
}

// "ja", "nein", then each change with its moment.
std::string SunlightText(const SatellitePass &pass, double zoneHours, InterfaceLanguage language)
{
    // The first word tells the state at the start and each change flips it, so the text depends on
    // the changes being in time order: "no, shadow from" cannot arise from a proper list, "no,
    // sunlit from 21:04:10" can.
    std::string text = pass.SunlitAtStart ? Phrase(language, "ja", "yes") : Phrase(language, "nein", "no");
    for (const ShadowChange &change : pass.ShadowChanges) {
        text += change.Entering ? Phrase(language, ", Schatten ab ", ", shadow from ")
                                : Phrase(language, ", Sonne ab ", ", sunlit from ");
        text += LocalTimeText(change.JulianDate, zoneHours);
    }
    return text;
}

std::string BrightnessText(const SatellitePass &pass, InterfaceLanguage language)
{
    // Tested before the magnitude, which is also absent for a pass wholly in shadow; "?" is thus
    // left for a sunlit pass of unknown standard magnitude.
    if (!pass.Sunlit)
        return Phrase(language, "Schatten", "shadow");
    return pass.Magnitude ? DecimalText(*pass.Magnitude, 1) : "?";
}

}

std::string PrintableName(const std::string &name)
{
    std::string text;
    for (char c : name)
        text += c >= ' ' && c <= '~' ? c : '?';
    const std::size_t first = text.find_first_not_of(' ');
    // Empty or all blanks: a "?" stands in, so that the name is never empty.
    if (first == std::string::npos)
        return "?";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string LocalDateTimeText(double julianDate, double zoneHours)
{
    // Year first in either language, unlike DateText, which follows the language.
    const CivilTime t = CivilTimeOf(julianDate, zoneHours);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", t.Year, t.Month, t.Day, t.Hour, t.Minute,
                  t.Second);
    return text;
}

std::string LocalTimeText(double julianDate, double zoneHours)
{
    const CivilTime t = CivilTimeOf(julianDate, zoneHours);
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", t.Hour, t.Minute, t.Second);
    return text;
}

std::string CompassPoint(double azimuth, InterfaceLanguage language)
{
    // Adding half a sector centres each point on its direction: 350 becomes 1.25 after the wrap
    // and gives index 0, north, while 45 becomes 56.25 and gives index 2, north-east. The inner
    // fmod plus 360 also brings negative azimuths into range, and % 16 holds the index inside the
    // table should the quotient round up to 16.
    const double turned = std::fmod(std::fmod(azimuth, 360.0) + 360.0 + 11.25, 360.0);
    return std::string(Points[int(turned / 22.5) % 16].In(language));
}

std::string OrbitErrorText(Sgp4Error error, InterfaceLanguage language)
{
    switch (error) {
    case Sgp4Error::None: return "";
    case Sgp4Error::Decayed:
        return Phrase(language, "die Bahn ist zerfallen (der Satellit wäre unter der Erdoberfläche)",
                      "the orbit has decayed (the satellite would be below the earth's surface)");
    case Sgp4Error::MeanEccentricity:
    case Sgp4Error::PerturbedEccentricity:
    case Sgp4Error::NegativeSemiLatusRectum:
        return Phrase(language,
                      "die Bahn ist nicht elliptisch (Exzentrizität außerhalb 0 bis 1; nach starker Abbremsung ist "
                      "der Satellit meist verglüht)",
                      "the orbit is not elliptic (eccentricity outside 0 to 1; after strong drag the satellite has "
                      "mostly burnt up)");
    case Sgp4Error::NegativeMeanMotion:
        return Phrase(language, "die Bahn lässt sich nicht mehr berechnen (zu viel Abbremsung)",
                      "the orbit can no longer be computed (too much drag)");
    // Leaves the switch for the general text below, which also serves any value without a case.
    case Sgp4Error::InvalidInput: break;
    }
    return Phrase(language, "die Bahnelemente sind ungültig", "the element set is not valid");
}

PassCells CellsOf(const SatellitePass &pass, double zoneHours, InterfaceLanguage language)
{
    PassCells cells;
    // The date belongs to the start alone: a pass from 23:58 to 00:04 shows the earlier day, and
    // its end carries no date of its own.
    cells.Date = DateText(pass.Start.JulianDate, zoneHours, language);
    cells.Start = LocalTimeText(pass.Start.JulianDate, zoneHours);
    cells.Culmination = LocalTimeText(pass.Culmination.JulianDate, zoneHours);
    cells.End = LocalTimeText(pass.End.JulianDate, zoneHours);
    cells.StartDirection = CompassPoint(pass.Start.Azimuth, language);
    cells.CulminationDirection = CompassPoint(pass.Culmination.Azimuth, language);
    cells.EndDirection = CompassPoint(pass.End.Azimuth, language);
    cells.Altitude = DecimalText(pass.Culmination.Altitude, 2);
    cells.Brightness = BrightnessText(pass, language);
    cells.Sunlight = SunlightText(pass, zoneHours, language);
    cells.Visible = pass.Visible ? Phrase(language, "ja", "yes") : Phrase(language, "nein", "no");
    return cells;
}

std::vector<std::string> PassListLines(const std::vector<NamedPass> &passes, double zoneHours,
                                       InterfaceLanguage language)
{
    std::vector<std::string> lines;
    // The blanks inside both headings match the column widths used below (12, 14, 23, 14, 10, 10);
    // a width changed in one place must be changed in all three.
    lines.push_back(Padded(Phrase(language, "Satellit", "Satellite"), NameWidth + 1)
                    + Phrase(language, "Datum       Beginn        Kulmination            Ende          Hell.     Sichtbar  Sonnenlicht",
                             "Date        Start         Culmination            End           Magn.     Visible   Sunlight"));
    lines.push_back(std::string(RuleWidth, '-'));
    for (const NamedPass &named : passes) {
        const PassCells c = CellsOf(named.Pass, zoneHours, language);
        // The culmination cell needs 8 + 1 + 7 + 1 + 3 = 20 characters at most for altitudes up to
        // 90.00°, leaving three blanks before the next column. Sunlight comes last and unpadded
        // because its length grows with the shadow changes.
        lines.push_back(Padded(named.Name.substr(0, NameWidth), NameWidth + 1) + Padded(c.Date, 12)
                        + Padded(c.Start + " " + c.StartDirection, 14)
                        + Padded(c.Culmination + " " + Padded(c.Altitude + "°", 7) + " " + c.CulminationDirection, 23)
                        + Padded(c.End + " " + c.EndDirection, 14) + Padded(c.Brightness, 10) + Padded(c.Visible, 10)
                        + c.Sunlight);
    }
    return lines;
}
