// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dish/WorldMagneticModel.h"

#include "text/Phrase.h"

#include <GeographicLib/MagneticModel.hpp>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace {

// The model's files are small; anything larger is not one of them.
constexpr std::uintmax_t LargestModelFile = 1 << 20;

// Only plain files of a sensible size are handed to the reader (a FIFO or
// a device would block it or feed it without end).
bool PlainFile(const std::filesystem::path &path)
{
    std::error_code error;
    return std::filesystem::is_regular_file(path, error) && std::filesystem::file_size(path, error) <= LargestModelFile
        && !error;
}

// The number of harmonics the metadata announces (one per model, one for
// the last model's yearly change, one per constant term); none when a count
// is out of the small range a model file has. GeographicLib sizes its
// arrays from these counts before it reads anything else.
std::optional<int> HarmonicCount(const std::filesystem::path &path)
{
    std::ifstream file(path);
    int models = 1, constants = 0;
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        int *count = key == "NumModels" ? &models : key == "NumConstants" ? &constants : nullptr;
        if (count && !(words >> *count))
            return std::nullopt;
    }
    if (models < 1 || models > 10 || constants < 0 || constants > 1)
        return std::nullopt;
    return models + 1 + constants;
}

// GeographicLib also sizes its arrays from the degree and order in the
// coefficient file before it reads them: the file is taken only when its 8
// characters of identification and its harmonics, each a degree, an order
// and its coefficients, fill it exactly.
bool CoefficientLayout(const std::filesystem::path &path, int harmonics)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    constexpr std::size_t IdLength = 8;
    constexpr std::int32_t LargestDegree = 100;
    std::size_t offset = IdLength;
    for (int harmonic = 0; harmonic < harmonics; ++harmonic) {
        std::int32_t degree = 0, order = 0;
        if (bytes.size() < offset + 2 * sizeof degree)
            return false;
        std::memcpy(&degree, bytes.data() + offset, sizeof degree);
        std::memcpy(&order, bytes.data() + offset + sizeof degree, sizeof order);
        if (order < 0 || order > degree || degree > LargestDegree)
            return false;
        const std::size_t cosines = static_cast<std::size_t>((order + 1) * (2 * degree - order + 2) / 2);
        const std::size_t sines = cosines - static_cast<std::size_t>(degree + 1);
        offset += 2 * sizeof degree + (cosines + sines) * sizeof(double);
    }
    return offset == bytes.size();
}

bool LeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}

WorldMagneticModel::WorldMagneticModel(const std::string &folder, InterfaceLanguage language)
{
    const std::string model = Phrase(language, "Das Magnetfeldmodell ", "The magnetic model ");
    const std::string damaged = Phrase(language, " ist beschädigt.", " is damaged.");
    const std::filesystem::path metadata = std::filesystem::path(folder) / FileName;
    std::filesystem::path coefficients = metadata;
    coefficients += ".cof";
    for (const std::filesystem::path &path : {metadata, coefficients}) {
        if (!PlainFile(path)) {
            Message = model + path.string() + Phrase(language, " fehlt oder ist keine Datei.", " is missing or not a file.");
            return;
        }
    }
    const std::optional<int> harmonics = HarmonicCount(metadata);
    if (!harmonics) {
        Message = model + metadata.string() + damaged;
        return;
    }
    if (!CoefficientLayout(coefficients, *harmonics)) {
        Message = model + coefficients.string() + damaged;
        return;
    }
    try {
        Model = std::make_unique<GeographicLib::MagneticModel>("wmm2025", folder);
    } catch (const std::exception &) {
        Message = model + metadata.string() + damaged;
    }
}

WorldMagneticModel::~WorldMagneticModel() = default;

double WorldMagneticModel::FirstYear() const
{
    return Model ? Model->MinTime() : 0;
}

double WorldMagneticModel::LastYear() const
{
    return Model ? Model->MaxTime() : 0;
}

std::optional<double> WorldMagneticModel::Declination(double latitude, double longitude, double year,
                                                      double height) const
{
    if (!Model || !(year >= Model->MinTime() && year <= Model->MaxTime()))
        return std::nullopt;
    double east = 0, north = 0, up = 0;
    (*Model)(year, latitude, -longitude, height, east, north, up);
    double horizontal = 0, total = 0, declination = 0, inclination = 0;
    GeographicLib::MagneticModel::FieldComponents(east, north, up, horizontal, total, declination, inclination);
    if (!std::isfinite(declination))
        return std::nullopt;
    return declination;
}

double DecimalYear(int day, int month, int year)
{
    static const int daysBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const int leap = LeapYear(year) && month > 2 ? 1 : 0;
    const int dayOfYear = daysBefore[month - 1] + leap + day - 1;
    return year + dayOfYear / (LeapYear(year) ? 366.0 : 365.0);
}
