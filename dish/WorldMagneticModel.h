// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace GeographicLib {
class MagneticModel;
}

// The earth's magnetic field from the World Magnetic Model 2025, as
// GeographicLib evaluates it from the model files wmm2025.wmm and
// wmm2025.wmm.cof (data/make_wmm2025.py writes them).
class WorldMagneticModel
{
public:
    // The name of the metadata file; the coefficients are in the same
    // folder under this name with ".cof" appended.
    static constexpr const char *FileName = "wmm2025.wmm";

    // Reads the model from `folder`. A missing, odd or damaged file (a
    // coefficient that is no number or beyond any real one, a field outside
    // the earth's range) leaves the model unread, with a message in
    // `language` that names the file and what is wrong with it.
    explicit WorldMagneticModel(const std::string &folder, InterfaceLanguage language);
    ~WorldMagneticModel();
    WorldMagneticModel(const WorldMagneticModel &) = delete;
    WorldMagneticModel &operator=(const WorldMagneticModel &) = delete;

    bool Read() const { return Model != nullptr; }
    // Why the model could not be read.
    const std::string &Error() const { return Message; }
    // The years the model covers, as decimal years (2025.0 to 2030.0).
    double FirstYear() const;
    double LastYear() const;

    // The declination in degrees, east of true north positive, at the
    // decimal year `year` for a place at `height` metres above the WGS84
    // ellipsoid (latitude north positive, longitude WEST positive); none
    // outside the model's years, when the model is not read or when its
    // coefficients give no finite field.
    std::optional<double> Declination(double latitude, double longitude, double year, double height = 0) const;

private:
    void Load(const std::string &folder, const std::filesystem::path &metadata,
              const std::filesystem::path &coefficients, InterfaceLanguage language);

    std::unique_ptr<GeographicLib::MagneticModel> Model;
    std::string Message;
};

// The decimal year of a calendar date at 0h: 2025.0 for 1 January 2025.
double DecimalYear(int day, int month, int year);
