// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "orbits/tests/VerificationCases.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace {

double Field(const std::string &line, std::size_t first, std::size_t last)
{
    return std::stod(line.substr(first - 1, last - first + 1));
}

// " 28098-4" is 0.28098e-4: a mantissa with an assumed leading point and an exponent.
double AssumedPointExponent(const std::string &line, std::size_t first)
{
    const std::string field = line.substr(first - 1, 8);
    const double mantissa = std::stod(field.substr(0, 1) + "0." + field.substr(1, 5));
    return mantissa * std::pow(10.0, std::stoi(field.substr(6, 2)));
}

double EpochJulianDate(const std::string &line1)
{
    const int twoDigits = static_cast<int>(Field(line1, 19, 20));
    const int year = twoDigits < 57 ? 2000 + twoDigits : 1900 + twoDigits;
    const int y = year - 1;
    // The day of the year starts at 1, so the base is the day before 1 January. For 2000, y = 1999
    // gives 1721424.5 + 729635 + 499 - 19 + 4 = 2451543.5, and day 1.0 makes it 2451544.5; the
    // three quotients must stay integer divisions.
    const double januaryZero = 1721424.5 + 365.0 * y + y / 4 - y / 100 + y / 400;
    return januaryZero + Field(line1, 21, 32);
}

}

MeanElements ElementsFromLines(const std::string &line1, const std::string &line2)
{
    MeanElements e;
    e.EpochJulianDate = EpochJulianDate(line1);
    e.Bstar = AssumedPointExponent(line1, 54);
    e.Inclination = Field(line2, 9, 16);
    e.AscendingNode = Field(line2, 18, 25);
    e.Eccentricity = std::stod("0." + line2.substr(26, 7));
    e.ArgumentOfPerigee = Field(line2, 35, 42);
    e.MeanAnomaly = Field(line2, 44, 51);
    e.MeanMotion = Field(line2, 53, 63);
    return e;
}

std::vector<VerificationCase> ReadVerificationCases(const std::string &path)
{
    std::ifstream file(path);
    std::vector<VerificationCase> cases;
    std::string line, line1;
    while (std::getline(file, line)) {
        if (line.rfind("1 ", 0) == 0) {
            line1 = line;
        } else if (line.rfind("2 ", 0) == 0 && !line1.empty()) {
            VerificationCase c;
            c.CatalogNumber = static_cast<int>(Field(line, 3, 7));
            c.Elements = ElementsFromLines(line1, line);
            std::istringstream span(line.substr(69));
            span >> c.StartMinutes >> c.StopMinutes >> c.StepMinutes;
            cases.push_back(c);
        }
    }
    return cases;
}

std::vector<PublishedCase> ReadPublishedStates(const std::string &path)
{
    std::ifstream file(path);
    std::vector<PublishedCase> cases;
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream fields(line);
        if (line.find("xx") != std::string::npos) {
            cases.push_back({});
            fields >> cases.back().CatalogNumber;
            continue;
        }
        PublishedState s;
        // The empty test comes first because back() needs a header before it; rows with fewer than
        // seven numbers are skipped and further columns ignored.
        if (cases.empty() || !(fields >> s.Minutes >> s.Position[0] >> s.Position[1] >> s.Position[2] >> s.Velocity[0]
                               >> s.Velocity[1] >> s.Velocity[2]))
            continue;
        cases.back().States.push_back(s);
    }
    return cases;
}
