// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizon/HorizonText.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <vector>

namespace {

// Turns text into a checked HorizonProfile and back. ReadHorizonText takes off one line at a time,
// PointOf splits it and Number converts both fields, and Check compares the point with those
// already kept. CloseTheRound then folds 360 onto 0 before the profile is built. The first refused
// line ends the reading with its error and number, so no partial profile comes out.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// One number of a field, the whole field, with a decimal point (or a comma
// where `commaIsPoint`).
std::optional<double> Number(std::string_view field, bool commaIsPoint)
{
    std::string text(Trimmed(field));
    if (commaIsPoint)
        for (char &c : text)
            if (c == ',')
                c = '.';
    // std::from_chars takes a minus but no leading plus, so "+12.5" has to lose its sign first.
    if (!text.empty() && text.front() == '+')
        text.erase(0, 1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the field, or "12abc" would pass as 12. The finite
    // test is needed because from_chars also reads "inf" and "nan".
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The two fields of a line: split at the first semicolon, else the first
// comma, else the first run of blanks.
std::optional<HorizonPoint> PointOf(std::string_view line)
{
    // The semicolon is looked for first because it decides what a comma means: "10,5;3,2" is 10.5
    // and 3.2, while "10,5" is 10 and 5.
    std::size_t split = line.find(';');
    const bool semicolon = split != std::string_view::npos;
    if (!semicolon)
        split = line.find(',');
    if (split == std::string_view::npos)
        split = line.find_first_of(" \t");
    if (split == std::string_view::npos)
        return std::nullopt;
    const std::string_view rest = line.substr(split + 1);
    const auto azimuth = Number(line.substr(0, split), semicolon);
    const auto altitude = Number(rest, semicolon);
    if (!azimuth || !altitude)
        return std::nullopt;
    return HorizonPoint{*azimuth, *altitude};
}

// A single letter is enough. It tells a heading such as "azimuth;altitude" from a damaged line
// like "12;;5", which is still refused.
bool Words(std::string_view line)
{
    for (char c : line)
        if (std::isalpha(static_cast<unsigned char>(c)))
            return true;
    return false;
}

HorizonTextResult Refusal(HorizonTextError error, int line)
{
    return {std::nullopt, error, line};
}

// Checks one point against the ones read before it.
HorizonTextError Check(const HorizonPoint &point, const std::vector<HorizonPoint> &points)
{
    if (point.Azimuth < 0 || point.Azimuth > 360 || point.Altitude < -90 || point.Altitude > 90)
        return HorizonTextError::OutOfRange;
    // Equal azimuths pass, since two points on one azimuth form a vertical edge. As the list is
    // sorted, comparing with the last but one then finds a third.
    if (!points.empty() && point.Azimuth < points.back().Azimuth)
        return HorizonTextError::NotSorted;
    if (points.size() >= 2 && points[points.size() - 2].Azimuth == point.Azimuth)
        return HorizonTextError::ThreeOnOneAzimuth;
    if (points.size() >= HorizonProfile::MaximumPoints)
        return HorizonTextError::TooManyPoints;
    return HorizonTextError::None;
}

// A last point at 360 is the point at 0: dropped when there is one, else
// it becomes the first.
void CloseTheRound(std::vector<HorizonPoint> &points)
{
    // A lone point at 360 leaves the list empty and comes back at 0, which also ends the loop.
    while (!points.empty() && points.back().Azimuth == 360) {
        HorizonPoint closing = points.back();
        points.pop_back();
        if (points.empty() || points.front().Azimuth != 0) {
            closing.Azimuth = 0;
            points.insert(points.begin(), closing);
        }
    }
}

}

HorizonTextResult ReadHorizonText(std::string_view text)
{
    std::vector<HorizonPoint> points;
    int number = 0;
    bool firstLine = true;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // Trimming also takes the carriage return of a "\r\n" line end.
        const std::string_view line = Trimmed(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before comments and empty lines are skipped, so a refusal names the line as an
        // editor numbers it.
        ++number;
        if (line.empty() || line.front() == '#')
            continue;
        const std::optional<HorizonPoint> point = PointOf(line);
        // Comments and empty lines leave firstLine set, so a heading may follow them.
        const bool heading = firstLine && !point && Words(line);
        firstLine = false;
        if (heading)
            continue;
        if (!point)
            return Refusal(HorizonTextError::NotANumber, number);
        if (const HorizonTextError error = Check(*point, points); error != HorizonTextError::None)
            return Refusal(error, number);
        points.push_back(*point);
    }
    CloseTheRound(points);
    if (!HorizonProfile::ValidPoints(points))
        return Refusal(HorizonTextError::ThreeOnOneAzimuth, number);
    return {HorizonProfile(std::move(points)), HorizonTextError::None, 0};
}

std::string HorizonTextOf(const HorizonProfile &profile)
{
    std::string text = "# azimuth altitude (degrees)\n";
    // The shortest decimal that reads back as the same number.
    char number[32];
    for (const HorizonPoint &point : profile.Points()) {
        // std::to_chars writes no terminating zero, so the text is appended up to the returned
        // end.
        text.append(number, std::to_chars(number, number + sizeof number, point.Azimuth).ptr);
        text += ' ';
        text.append(number, std::to_chars(number, number + sizeof number, point.Altitude).ptr);
        text += '\n';
    }
    return text;
}
