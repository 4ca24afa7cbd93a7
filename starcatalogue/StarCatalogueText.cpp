// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "starcatalogue/StarCatalogueText.h"

#include "text/StrictNumber.h"

#include <charconv>
#include <cmath>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Turns the text of a star catalogue into indexed stars, figures and names in two steps. Record
// checks one line at a time and stores what it holds, figures and names still with Hipparcos
// numbers; Finish replaces these by star indexes once every star is known, so the records may
// stand in any order. The first line that Record refuses ends the reading, while Finish reports a
// faulty figure or name by the line number stored with it.
constexpr int LastHipparcos = 120416;
constexpr std::size_t MostStars = 20000;
constexpr std::size_t MostConstellations = 100;
constexpr std::size_t MostFigureLines = 200;
constexpr std::size_t LongestName = 64;
// Barnard's star, the fastest, moves 10.4 arc seconds a year.
constexpr double FastestMotion = 20000.0;

// Gives at least one part, even for empty text, so a caller may read part 0 unchecked.
// Neighbouring separators give an empty part: "a--b" split at "-" has three. The parts are views
// into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator)
{
    std::vector<std::string_view> parts;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return parts;
        start = end + 1;
    }
}

std::optional<int> Hipparcos(std::string_view text)
{
    int value = 0;
    // A first character of 1 to 9 refuses 0, signs and leading zeros ("027989"); six digits at
    // most fit an int.
    if (text.empty() || text.size() > 6 || text.front() < '1' || text.front() > '9')
        return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops without an error at the first character that is no digit ("279x" gives
    // 279), so `end` must be compared too.
    if (error != std::errc() || end != text.data() + text.size() || value > LastHipparcos)
        return std::nullopt;
    return value;
}

std::optional<double> Within(std::string_view text, double low, double high)
{
    const std::optional<double> value = StrictNumber(text);
    // Negated as a whole so that a NaN, for which both comparisons are false, is refused.
    if (!value || !(*value >= low && *value <= high))
        return std::nullopt;
    return value;
}

// The length of the UTF-8 sequence that starts the text, 0 when it is none
// (overlong forms, surrogates and code points beyond U+10FFFF are none).
std::size_t SequenceLength(std::string_view text)
{
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 could only start overlong forms, and
    // from 0xF5 on the code point would pass U+10FFFF. The text must hold at least one byte.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
    if (length == 0 || length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
    // For these leads the second byte decides: ED A0 80 would be the surrogate U+D800. Their
    // length is 3 or 4, so byte(1) exists.
    if ((lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xED && byte(1) > 0x9F) || (lead == 0xF0 && byte(1) < 0x90)
        || (lead == 0xF4 && byte(1) > 0x8F))
        return 0;
    return length;
}

// Printable UTF-8 of 1 to LongestName bytes without blanks at its ends.
bool IsName(std::string_view text)
{
    if (text.empty() || text.size() > LongestName || text.front() == ' ' || text.back() == ' ')
        return false;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLength(text.substr(i));
        if (length == 0 || (length == 1 && (static_cast<unsigned char>(text[i]) < 0x20 || text[i] == 0x7F)))
            return false;
        i += length;
    }
    return true;
}

bool IsAbbreviation(std::string_view text)
{
    if (text.size() < 2 || text.size() > 4)
        return false;
    for (char c : text)
        if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')))
            return false;
    return true;
}

// A constellation or a name as read, its stars still Hipparcos numbers.
struct PendingFigure
{
    // Its own Lines stay empty until Finish fills them with star indexes.
    Constellation Record;
    std::vector<std::pair<int, int>> Lines;
    int Line = 0;
};

struct PendingName
{
    int Hipparcos = 0;
    StarName Name;
    int Line = 0;
};

// Reads the records one line at a time and then puts them together.
class CatalogueReader
{
public:
    bool Record(std::string_view line, int number);
    StarCatalogueParse Finish();

private:
    bool Star(const std::vector<std::string_view> &fields);
    bool Figure(const std::vector<std::string_view> &fields, int number);
    bool Name(const std::vector<std::string_view> &fields, int number);
    std::optional<std::vector<FigureLine>> Resolved(const PendingFigure &figure) const;

    // A star's position here is the index that figures and names refer to, and ByHipparcos holds
    // the same positions, so stars may only be appended.
    std::vector<CatalogueStar> Stars;
    std::unordered_map<int, int> ByHipparcos;
    std::vector<PendingFigure> Figures;
    std::set<std::string> Abbreviations;
    std::vector<PendingName> Names;
};

bool CatalogueReader::Record(std::string_view line, int number)
{
    if (line.empty() || line.front() == '#')
        return true;
    const std::vector<std::string_view> fields = Split(line, '\t');
    if (fields[0] == "S")
        return Star(fields);
    if (fields[0] == "K")
        return Figure(fields, number);
    if (fields[0] == "N")
        return Name(fields, number);
    return false;
}

bool CatalogueReader::Star(const std::vector<std::string_view> &fields)
{
    if (fields.size() != 8 || Stars.size() >= MostStars)
        return false;
    const std::optional<int> hip = Hipparcos(fields[1]);
    const std::optional<double> ra = Within(fields[2], 0.0, 360.0);
    const std::optional<double> dec = Within(fields[3], -90.0, 90.0);
    const std::optional<double> pmra = Within(fields[4], -FastestMotion, FastestMotion);
    const std::optional<double> pmdec = Within(fields[5], -FastestMotion, FastestMotion);
    const std::optional<double> vmag = Within(fields[6], -2.0, 12.0);
    const std::optional<double> bv = Within(fields[7], -1.0, 4.0);
    // The emplace stands last, so a number is entered only when the other fields are good; it
    // fails on a number already there. The index entered is the size before push_back, which is
    // the place the star then takes.
    if (!hip || !ra || *ra == 360.0 || !dec || !pmra || !pmdec || !vmag || !bv
        || !ByHipparcos.emplace(*hip, static_cast<int>(Stars.size())).second)
        return false;
    Stars.push_back(CatalogueStar{*hip, *ra, *dec, *pmra, *pmdec, *vmag, *bv});
    return true;
}

bool CatalogueReader::Figure(const std::vector<std::string_view> &fields, int number)
{
    if (fields.size() != 5 || Figures.size() >= MostConstellations || !IsAbbreviation(fields[1])
        || !IsName(fields[2]) || !IsName(fields[3]) || !Abbreviations.emplace(fields[1]).second)
        return false;
    PendingFigure figure{Constellation{std::string(fields[1]), std::string(fields[2]), std::string(fields[3]), {}},
                         {}, number};
    // An empty field or two blanks in a row yield an empty pair, which has one end instead of two
    // and is refused. A stored figure thus has at least one line.
    for (std::string_view pair : Split(fields[4], ' ')) {
        const std::vector<std::string_view> ends = Split(pair, '-');
        if (ends.size() != 2 || figure.Lines.size() >= MostFigureLines)
            return false;
        const std::optional<int> from = Hipparcos(ends[0]);
        const std::optional<int> to = Hipparcos(ends[1]);
        if (!from || !to)
            return false;
        figure.Lines.emplace_back(*from, *to);
    }
    Figures.push_back(std::move(figure));
    return true;
}

// Whether the star exists and is still unnamed is left to Finish, since its S record may come
// later.
bool CatalogueReader::Name(const std::vector<std::string_view> &fields, int number)
{
    if (fields.size() != 4 || Names.size() >= MostStars)
        return false;
    const std::optional<int> hip = Hipparcos(fields[1]);
    if (!hip || !IsName(fields[2]) || !IsName(fields[3]))
        return false;
    Names.push_back(PendingName{*hip, StarName{std::string(fields[2]), std::string(fields[3])}, number});
    return true;
}

std::optional<std::vector<FigureLine>> CatalogueReader::Resolved(const PendingFigure &figure) const
{
    std::vector<FigureLine> lines;
    for (const auto &[from, to] : figure.Lines) {
        const auto first = ByHipparcos.find(from);
        const auto second = ByHipparcos.find(to);
        if (first == ByHipparcos.end() || second == ByHipparcos.end())
            return std::nullopt;
        lines.push_back(FigureLine{first->second, second->second});
    }
    return lines;
}

StarCatalogueParse CatalogueReader::Finish()
{
    if (Stars.empty())
        return {};
    std::vector<Constellation> constellations;
    // Figures are settled before names, so when both hold a fault the figure's line is reported,
    // even if the name's line comes earlier.
    for (PendingFigure &figure : Figures) {
        std::optional<std::vector<FigureLine>> lines = Resolved(figure);
        if (!lines)
            return {std::nullopt, figure.Line};
        figure.Record.Lines = std::move(*lines);
        constellations.push_back(std::move(figure.Record));
    }
    std::unordered_map<int, StarName> names;
    for (PendingName &name : Names) {
        const auto star = ByHipparcos.find(name.Hipparcos);
        // The map is keyed by star index, so emplace fails when the star already has a name.
        if (star == ByHipparcos.end() || !names.emplace(star->second, std::move(name.Name)).second)
            return {std::nullopt, name.Line};
    }
    // Moves the members out, so a reader can be finished only once.
    return {StarCatalogue(std::move(Stars), std::move(constellations), std::move(names)), 0};
}

}

StarCatalogueParse ParseStarCatalogue(std::string_view text)
{
    CatalogueReader reader;
    int number = 0;
    for (std::string_view line : Split(text, '\n')) {
        ++number;
        // Without this an empty line of a CR LF text would be "\r" and be refused as an unknown
        // kind.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (!reader.Record(line, number))
            return {std::nullopt, number};
    }
    return reader.Finish();
}
