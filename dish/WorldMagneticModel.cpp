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

// Coefficients of the earth's field are below 70 000 nT; one beyond this
// bound, or no number, is damage.
constexpr double LargestCoefficient = 1e5;
// The total field at the ground lies between about 22 000 and 67 000 nT.
constexpr double WeakestField = 10000, StrongestField = 100000;

enum class FileState { Plain, Missing, TooLarge };

// Only plain files of a sensible size are handed to the reader (a FIFO or
// a device would block it or feed it without end).
FileState StateOf(const std::filesystem::path &path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return FileState::Missing;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    return error ? FileState::Missing : size > LargestModelFile ? FileState::TooLarge : FileState::Plain;
}

// The number of harmonics the metadata announces (one per model, one for
// the last model's yearly change, one per constant term); none when a count
// is out of the small range a model file has, or when the reference radius
// or the normalization is not the earth's and the Schmidt one, the only
// other values that scale the field. GeographicLib sizes its arrays from
// these counts before it reads anything else.
std::optional<int> HarmonicCount(const std::filesystem::path &path)
{
    std::ifstream file(path);
    int models = 1, constants = 0;
    double radius = 6371200;
    std::string normalization = "Schmidt";
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string key;
        words >> key;
        int *count = key == "NumModels" ? &models : key == "NumConstants" ? &constants : nullptr;
        if ((count && !(words >> *count)) || (key == "Radius" && !(words >> radius))
            || (key == "Normalization" && !(words >> normalization)))
            return std::nullopt;
    }
    if (models < 1 || models > 10 || constants < 0 || constants > 1 || !(radius > 6.3e6 && radius < 6.4e6)
        || normalization != "Schmidt")
        return std::nullopt;
    return models + 1 + constants;
}

enum class Coefficients { Sound, BadLayout, BadValue, DegreeZero };

// GeographicLib also sizes its arrays from the degree and order in the
// coefficient file before it reads them: the file is taken only when its 8
// characters of identification and its harmonics, each a degree, an order
// and its coefficients, fill it exactly, when every coefficient is a
// number within the bound and when the term of degree 0, which a field
// of the earth's inside has none of, is 0.
Coefficients CheckCoefficients(const std::filesystem::path &path, int harmonics)
{
    std::ifstream file(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    constexpr std::size_t IdLength = 8;
    constexpr std::int32_t LargestDegree = 100;
    std::size_t offset = IdLength;
    bool sound = true, degreeZero = false;
    for (int harmonic = 0; harmonic < harmonics; ++harmonic) {
        std::int32_t degree = 0, order = 0;
        if (bytes.size() < offset + 2 * sizeof degree)
            return Coefficients::BadLayout;
        std::memcpy(&degree, bytes.data() + offset, sizeof degree);
        std::memcpy(&order, bytes.data() + offset + sizeof degree, sizeof order);
        if (order < 0 || order > degree || degree > LargestDegree)
            return Coefficients::BadLayout;
        const std::size_t cosines = static_cast<std::size_t>((order + 1) * (2 * degree - order + 2) / 2);
        const std::size_t count = 2 * cosines - static_cast<std::size_t>(degree + 1);
        offset += 2 * sizeof degree;
        if (bytes.size() < offset + count * sizeof(double))
            return Coefficients::BadLayout;
        for (std::size_t i = 0; i < count; ++i, offset += sizeof(double)) {
            double value = 0;
            std::memcpy(&value, bytes.data() + offset, sizeof value);
            sound = sound && std::abs(value) < LargestCoefficient;
            degreeZero = degreeZero || (i == 0 && value != 0);
        }
    }
    if (offset != bytes.size())
        return Coefficients::BadLayout;
    return !sound ? Coefficients::BadValue : degreeZero ? Coefficients::DegreeZero : Coefficients::Sound;
}

// The total field at the ground in nT where it is weakest or strongest of
// a coarse grid over the earth, at the model's first and last year: both
// must lie in the field's physical range.
bool FieldIsPhysical(const GeographicLib::MagneticModel &model)
{
    for (const double year : {model.MinTime(), model.MaxTime()})
        for (double latitude = -90; latitude <= 90; latitude += 15)
            for (double longitude = -180; longitude < 180; longitude += 30) {
                double east = 0, north = 0, up = 0;
                model(year, latitude, longitude, 0, east, north, up);
                const double total = std::hypot(east, north, up);
                if (!(total >= WeakestField && total <= StrongestField))
                    return false;
            }
    return true;
}

// Why the model's files are not handed to GeographicLib, naming the file;
// empty when they may be.
std::string Refusal(const std::filesystem::path &metadata, const std::filesystem::path &coefficients,
                    InterfaceLanguage language)
{
    const auto refuse = [language](const std::filesystem::path &path, const char *german, const char *english) {
        return Phrase(language, "Das Magnetfeldmodell ", "The magnetic model ") + path.string()
            + Phrase(language, german, english);
    };
    for (const std::filesystem::path &path : {metadata, coefficients}) {
        const FileState state = StateOf(path);
        if (state == FileState::Missing)
            return refuse(path, " fehlt oder ist keine Datei.", " is missing or not a file.");
        if (state == FileState::TooLarge)
            return refuse(path, " ist größer als 1 MiB und damit keine Modelldatei.",
                          " is larger than 1 MiB and so no model file.");
    }
    const std::optional<int> harmonics = HarmonicCount(metadata);
    if (!harmonics)
        return refuse(metadata, " ist beschädigt.", " is damaged.");
    switch (CheckCoefficients(coefficients, *harmonics)) {
    case Coefficients::Sound:
        break;
    case Coefficients::BadLayout:
        return refuse(coefficients, " ist beschädigt.", " is damaged.");
    case Coefficients::BadValue:
        return refuse(coefficients, " ist beschädigt: ein Koeffizient ist keine Zahl oder nicht kleiner als 100000 nT.",
                      " is damaged: a coefficient is no number or not below 100000 nT.");
    case Coefficients::DegreeZero:
        return refuse(coefficients, " ist beschädigt: es hat ein Glied vom Grad 0.",
                      " is damaged: it has a term of degree 0.");
    }
    return std::string();
}

bool LeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

}

WorldMagneticModel::WorldMagneticModel(const std::string &folder, InterfaceLanguage language)
{
    const std::filesystem::path metadata = std::filesystem::path(folder) / FileName;
    std::filesystem::path coefficients = metadata;
    coefficients += ".cof";
    Message = Refusal(metadata, coefficients, language);
    if (Message.empty())
        Load(folder, metadata, coefficients, language);
}

// GeographicLib reads the files; its own complaints name the file they
// are about. A model it reads must give a field of the earth's strength.
void WorldMagneticModel::Load(const std::string &folder, const std::filesystem::path &metadata,
                              const std::filesystem::path &coefficients, InterfaceLanguage language)
{
    const std::string model = Phrase(language, "Das Magnetfeldmodell ", "The magnetic model ");
    try {
        Model = std::make_unique<GeographicLib::MagneticModel>("wmm2025", folder);
    } catch (const std::exception &error) {
        const bool aboutCoefficients = std::string(error.what()).find(coefficients.string()) != std::string::npos;
        Message = model + (aboutCoefficients ? coefficients : metadata).string()
            + Phrase(language, " ist beschädigt.", " is damaged.");
        return;
    }
    // The metadata's values that scale the field were checked before: a
    // field out of the earth's range comes from the coefficients.
    if (!FieldIsPhysical(*Model)) {
        Model.reset();
        Message = model + coefficients.string()
            + Phrase(language, " ist beschädigt: es ergibt ein Magnetfeld außerhalb von 10000 bis 100000 nT.",
                      " is damaged: it gives a magnetic field outside 10000 to 100000 nT.");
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
