// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/PassFiles.h"

#include "orbits/CivilTime.h"
#include "text/DecimalText.h"
#include "text/Phrase.h"

#include <cstdio>

namespace {

// Writes satellite passes as a CSV table or as an iCalendar text, in the order of the list. Both
// take display texts from CellsOf. Calendar start and end go out in UTC through UtcStamp, while
// zoneHours serves the CSV times and the cells. Texts of an event are first escaped, then folded
// into content lines.
constexpr std::size_t FoldAfter = 75; // octets of a content line

// Zone 0 is what makes the closing "Z" true. Julian date 2451544.5 gives "20000101T000000Z".
std::string UtcStamp(double julianDate)
{
    const CivilTime t = CivilTimeOf(julianDate, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02dZ", t.Year, t.Month, t.Day, t.Hour, t.Minute, t.Second);
    return text;
}

// A content line folded after 75 octets, never inside a UTF-8 sequence.
std::string Folded(const std::string &line)
{
    std::string text;
    std::size_t count = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(line[i]);
        // The lead byte tells the length of the UTF-8 sequence, which is then moved as one piece.
        // With 74 octets on the line, the two of "°" would make 76, so the break comes before
        // them.
        std::size_t length = 1;
        if (c >= 0xF0)
            length = 4;
        else if (c >= 0xE0)
            length = 3;
        else if (c >= 0xC0)
            length = 2;
        if (count + length > FoldAfter) {
            text += "\r\n ";
            // The blank that opens a continuation line counts toward its 75 octets.
            count = 1;
        }
        text += line.substr(i, length);
        count += length;
        // Stops on the last octet of the sequence, as the loop adds one more.
        i += length - 1;
    }
    // Adds the line end itself, so callers pass the line without one.
    return text + "\r\n";
}

std::string Event(const NamedPass &named, double zoneHours, InterfaceLanguage language, double stamp)
{
    const PassCells c = CellsOf(named.Pass, zoneHours, language);
    const std::string summary = named.Name + " " + c.Altitude + "° " + c.CulminationDirection;
    const std::string description =
        std::string(Phrase(language, "Beginn ", "Start ")) + c.Start + " " + c.StartDirection
        + Phrase(language, "\nKulmination ", "\nCulmination ") + c.Culmination + " " + c.Altitude + "° "
        + c.CulminationDirection + Phrase(language, "\nEnde ", "\nEnd ") + c.End + " " + c.EndDirection
        + Phrase(language, "\nHelligkeit ", "\nMagnitude ") + c.Brightness
        + Phrase(language, "\nSonnenlicht ", "\nSunlight ") + c.Sunlight;
    // Unique and stable: the object and the pass's start.
    std::string uid;
    // Other octets become "-", one for each, so "ISS (ZARYA)" gives "ISS--ZARYA-". The stamp added
    // below tells passes of one object apart.
    for (char ch : named.Name)
        uid += (ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ? ch : '-';
    uid += "-" + UtcStamp(named.Pass.Start.JulianDate) + "@ortolan";
    // Escaping must come before folding: the other way round it would drop the CR of each fold and
    // turn its LF into a literal "\n".
    return "BEGIN:VEVENT\r\n" + Folded("UID:" + uid) + Folded("DTSTAMP:" + UtcStamp(stamp))
        + Folded("DTSTART:" + UtcStamp(named.Pass.Start.JulianDate))
        + Folded("DTEND:" + UtcStamp(named.Pass.End.JulianDate)) + Folded("SUMMARY:" + PassFiles::EscapedCalendarText(summary))
        + Folded("DESCRIPTION:" + PassFiles::EscapedCalendarText(description)) + "TRANSP:TRANSPARENT\r\nEND:VEVENT\r\n";
}

}

namespace PassFiles
{

// The order of the ten headings must match the cells of CsvRow, in both languages.
CsvWriter::Row CsvHeader(InterfaceLanguage language)
{
    if (language == InterfaceLanguage::English)
        return {"Satellite", "Start", "Culmination", "End", "Altitude", "Azimuth start", "Azimuth culmination",
                "Azimuth end", "Magnitude", "Sunlight"};
    return {"Satellit",      "Beginn",        "Kulmination",        "Ende",        "Höhe",
            "Azimut Beginn", "Azimut Kulmination", "Azimut Ende", "Helligkeit", "Sonnenlicht"};
}

// Times and azimuths are formatted from the pass itself, with the date and as azimuth text, where
// the calendar event uses the cells' start, end and directions.
CsvWriter::Row CsvRow(const NamedPass &named, double zoneHours, InterfaceLanguage language)
{
    const SatellitePass &p = named.Pass;
    const PassCells c = CellsOf(p, zoneHours, language);
    return {named.Name,
            LocalDateTimeText(p.Start.JulianDate, zoneHours),
            LocalDateTimeText(p.Culmination.JulianDate, zoneHours),
            LocalDateTimeText(p.End.JulianDate, zoneHours),
            c.Altitude,
            AzimuthText(p.Start.Azimuth, 1),
            AzimuthText(p.Culmination.Azimuth, 1),
            AzimuthText(p.End.Azimuth, 1),
            c.Brightness,
            c.Sunlight};
}

// The header goes in first, even when there are no passes.
std::string CsvText(const std::vector<NamedPass> &passes, double zoneHours, InterfaceLanguage language,
                    char separator)
{
    CsvWriter csv(separator);
    csv.AddRow(CsvHeader(language));
    for (const NamedPass &pass : passes)
        csv.AddRow(CsvRow(pass, zoneHours, language));
    return csv.Text();
}

// Puts a backslash before backslash, semicolon and comma, and writes a line feed as the two
// characters "\n". Carriage returns are dropped, so CR LF gives a single "\n".
std::string EscapedCalendarText(const std::string &text)
{
    std::string escaped;
    for (char c : text) {
        if (c == '\\' || c == ';' || c == ',')
            escaped += '\\';
        if (c == '\n') {
            escaped += "\\n";
            continue;
        }
        if (c == '\r')
            continue;
        escaped += c;
    }
    return escaped;
}

// The stamp is passed in and shared by the events, not read from a clock here. An empty list gives
// a calendar without events.
std::string CalendarText(const std::vector<NamedPass> &passes, double zoneHours, InterfaceLanguage language,
                         double stampJulianDate)
{
    std::string text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Ortolan//Passes//EN\r\nCALSCALE:GREGORIAN\r\n"
                       "METHOD:PUBLISH\r\n";
    for (const NamedPass &pass : passes)
        text += Event(pass, zoneHours, language, stampJulianDate);
    return text + "END:VCALENDAR\r\n";
}

}
