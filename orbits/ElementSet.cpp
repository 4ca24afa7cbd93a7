// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/ElementSet.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace {

constexpr std::size_t LineLength = 69;
constexpr std::size_t TitleLength = 24;

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front())))
        text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.remove_suffix(1);
    return text;
}

// The text's lines that hold more than blanks, one after the other and
// without their ends (LF, CR LF or a lone CR); nothing is kept but the
// place in the text, so that any text costs no more than itself.
class FilledLines
{
public:
    explicit FilledLines(std::string_view text) : Text(text) {}

    std::optional<std::string_view> Next()
    {
        while (Start < Text.size()) {
            std::size_t end = Text.find_first_of("\r\n", Start);
            if (end == std::string_view::npos)
                end = Text.size();
            const std::string_view line = Text.substr(Start, end - Start);
            if (end + 1 < Text.size() && Text[end] == '\r' && Text[end + 1] == '\n')
                ++end;
            // For a last line without an end this is one past the size, which ends the loop at the
            // next call.
            Start = end + 1;
            if (!Trimmed(line).empty())
                return line;
        }
        return std::nullopt;
    }

private:
    std::string_view Text;
    std::size_t Start = 0;
};

// Columns `first`..`last` (1-based, inclusive) as a decimal number; blanks
// around it allowed, nothing else.
std::optional<double> Number(std::string_view line, std::size_t first, std::size_t last)
{
    std::string_view field = Trimmed(line.substr(first - 1, last - first + 1));
    if (field.empty())
        return std::nullopt;
    // std::from_chars takes a minus sign but no plus.
    if (field.front() == '+')
        field.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The end test refuses anything behind the number, such as "1 2"; the finite test refuses
    // "inf" and "nan", which from_chars reads as values.
    if (error != std::errc() || end != field.data() + field.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Like Number for whole numbers, but a leading plus is refused too. A letter in the columns also
// gives none.
std::optional<int> Integer(std::string_view line, std::size_t first, std::size_t last)
{
    std::string_view field = Trimmed(line.substr(first - 1, last - first + 1));
    int value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (field.empty() || error != std::errc() || end != field.data() + field.size())
        return std::nullopt;
    return value;
}

// Columns of digits with an assumed leading decimal point ("0001234" is
// 0.0001234), as the eccentricity is written.
std::optional<double> Fraction(std::string_view line, std::size_t first, std::size_t last)
{
    // Not trimmed, unlike in Number: the place of a digit sets its value, so a blank in the field
    // refuses it.
    const std::string_view field = line.substr(first - 1, last - first + 1);
    double value = 0;
    double scale = 0.1;
    for (char c : field) {
        if (!std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        value += (c - '0') * scale;
        scale /= 10;
    }
    return value;
}

// A number written as five digits with an assumed leading decimal point
// and a signed power of ten ("-11606-4" is -0.11606e-4), as the drag term
// is written; a blank sign counts as "+".
std::optional<double> Exponential(std::string_view line, std::size_t first)
{
    // Eight columns: sign, five digits, sign of the exponent, one digit. "-11606-4" becomes -1 *
    // 0.11606 * 10^-4 = -0.000011606.
    const std::string_view field = line.substr(first - 1, 8);
    const auto sign = [](char c) -> std::optional<double> {
        if (c == ' ' || c == '+')
            return 1.0;
        return c == '-' ? std::optional<double>(-1.0) : std::nullopt;
    };
    const std::optional<double> mantissaSign = sign(field[0]);
    const std::optional<double> exponentSign = sign(field[6]);
    double mantissa = 0;
    double scale = 0.1;
    for (char c : field.substr(1, 5)) {
        if (c != ' ' && !std::isdigit(static_cast<unsigned char>(c)))
            return std::nullopt;
        // A blank among the five digits counts as zero but still takes its decimal place.
        mantissa += (c == ' ' ? 0 : c - '0') * scale;
        scale /= 10;
    }
    if (!mantissaSign || !exponentSign || !std::isdigit(static_cast<unsigned char>(field[7])))
        return std::nullopt;
    return *mantissaSign * mantissa * std::pow(10.0, *exponentSign * (field[7] - '0'));
}

// The column parsers and ChecksumHolds index up to column 69 without testing the length, so this
// test has to come first. A shorter line is no element line to the reader and is handled as a
// title.
bool IsElementLine(std::string_view line, char number)
{
    return line.size() >= LineLength && line[0] == number && line[1] == ' ';
}

bool ChecksumHolds(std::string_view line)
{
    return std::isdigit(static_cast<unsigned char>(line[68])) && line[68] - '0' == ElementLineChecksum(line);
}

// The epoch "YYDDD.DDDDDDDD" (years 57..99 are 1957..1999) as a Julian date.
std::optional<double> Epoch(std::string_view line1)
{
    const std::optional<int> year = Integer(line1, 19, 20);
    const std::optional<double> day = Number(line1, 21, 32);
    // Days count from 1, so 1.0 is 1 January, 0 h, and the bound of 367 admits the whole of day
    // 366.
    if (!year || !day || *year < 0 || *day < 1 || *day >= 367)
        return std::nullopt;
    const int fullYear = *year < 57 ? 2000 + *year : 1900 + *year;
    // Julian date of 0 January of that year, 0 h UTC.
    const int y = fullYear - 1;
    // The divisions must stay integer ones, as they count the leap days up to year y. For 2000, y
    // is 1999: 1721424.5 + 729635 + 499 - 19 + 4 = 2451543.5, and day 1 makes it 2451544.5.
    const double januaryZero = 1721424.5 + 365.0 * y + y / 4 - y / 100 + y / 400;
    return januaryZero + *day;
}

// Parses a pair whose lines have passed IsElementLine, and fills a set only when each field is
// readable and in range. The name is left empty for the caller to set.
std::optional<ElementSet> Elements(std::string_view line1, std::string_view line2)
{
    const std::optional<int> catalog1 = Integer(line1, 3, 7);
    const std::optional<int> catalog2 = Integer(line2, 3, 7);
    const std::optional<double> epoch = Epoch(line1);
    const std::optional<double> inclination = Number(line2, 9, 16);
    const std::optional<double> node = Number(line2, 18, 25);
    const std::optional<double> eccentricity = Fraction(line2, 27, 33);
    const std::optional<double> perigee = Number(line2, 35, 42);
    const std::optional<double> anomaly = Number(line2, 44, 51);
    const std::optional<double> motion = Number(line2, 53, 63);
    const std::optional<double> bstar = Exponential(line1, 54);
    if (!catalog1 || !catalog2 || *catalog1 != *catalog2 || !epoch || !inclination || !node || !eccentricity
        || !perigee || !anomaly || !motion || !bstar)
        return std::nullopt;
    // Both limits are included, so an angle of 360 is accepted as well as 0. The eccentricity
    // needs no test here: Fraction yields at least 0 and less than 1.
    const auto angle = [](double value, double limit) { return value >= 0 && value <= limit; };
    if (!angle(*inclination, 180) || !angle(*node, 360) || !angle(*perigee, 360) || !angle(*anomaly, 360)
        || *motion <= 0 || *motion > 20)
        return std::nullopt;
    ElementSet set;
    set.CatalogNumber = *catalog1;
    set.EpochJulianDate = *epoch;
    set.Inclination = *inclination;
    set.AscendingNode = *node;
    set.Eccentricity = *eccentricity;
    set.ArgumentOfPerigee = *perigee;
    set.MeanAnomaly = *anomaly;
    set.MeanMotion = *motion;
    set.Bstar = *bstar;
    // Columns past 69 are dropped here and do not return when the sets are written.
    set.Line1 = line1.substr(0, LineLength);
    set.Line2 = line2.substr(0, LineLength);
    return set;
}

std::string TitleName(std::string_view title, int catalogNumber)
{
    if (title.size() >= 2 && title[0] == '0' && title[1] == ' ')
        title.remove_prefix(2);
    // Trimmed before the cut, so that leading blanks do not use up the 24 characters, and again
    // after it, as the cut may leave a blank at the end.
    title = Trimmed(Trimmed(title).substr(0, TitleLength));
    return title.empty() ? "NORAD " + std::to_string(catalogNumber) : std::string(title);
}

}

int ElementLineChecksum(std::string_view line)
{
    int sum = 0;
    // Column 69, the checksum itself, stays out of the sum. A shorter line is summed as far as it
    // goes.
    for (char c : line.substr(0, LineLength - 1)) {
        if (std::isdigit(static_cast<unsigned char>(c)))
            sum += c - '0';
        else if (c == '-')
            ++sum;
    }
    return sum % 10;
}

ElementSetList ReadElementSets(std::string_view text)
{
    ElementSetList list;
    FilledLines lines(text);
    std::string_view title;
    // There is no step in the loop head: each path through the body must set the next line itself,
    // or the loop would not end.
    for (std::optional<std::string_view> line = lines.Next(); line;) {
        const std::optional<std::string_view> next = lines.Next();
        if (!IsElementLine(*line, '1')) {
            if (!title.empty() || IsElementLine(*line, '2'))
                ++list.BadFormat; // a title or a line 2 without its line 1
            title = IsElementLine(*line, '2') ? std::string_view() : *line;
            line = next;
            continue;
        }
        if (!next || !IsElementLine(*next, '2')) {
            ++list.BadFormat;
            title = {};
            line = next;
            continue;
        }
        // Tested before the fields, so a damaged pair counts once, as a checksum error, even if
        // its fields are unreadable too.
        if (!ChecksumHolds(*line) || !ChecksumHolds(*next)) {
            ++list.BadChecksum;
        } else if (std::optional<ElementSet> set = Elements(*line, *next)) {
            set->Name = TitleName(title, set->CatalogNumber);
            list.Sets.push_back(std::move(*set));
        } else {
            ++list.BadFormat;
        }
        title = {};
        line = lines.Next();
    }
    // A title at the end of the text has no lines to belong to.
    if (!title.empty())
        ++list.BadFormat;
    return list;
}

// Values are handed on in the units of the set, degrees and revolutions per day, without
// conversion.
MeanElements MeanElementsOf(const ElementSet &set)
{
    MeanElements elements;
    elements.EpochJulianDate = set.EpochJulianDate;
    elements.Bstar = set.Bstar;
    elements.MeanMotion = set.MeanMotion;
    elements.Eccentricity = set.Eccentricity;
    elements.Inclination = set.Inclination;
    elements.AscendingNode = set.AscendingNode;
    elements.ArgumentOfPerigee = set.ArgumentOfPerigee;
    elements.MeanAnomaly = set.MeanAnomaly;
    return elements;
}

// Writes the stored lines and not the numeric fields, so a changed number does not show in the
// text.
std::string ElementSetText(const std::vector<ElementSet> &sets)
{
    std::string text;
    for (const ElementSet &set : sets)
        text += set.Name + '\n' + set.Line1 + '\n' + set.Line2 + '\n';
    return text;
}
