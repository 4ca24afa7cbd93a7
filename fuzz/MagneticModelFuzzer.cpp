// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The two files of the magnetic model: the first byte says which of them
// the input replaces (even: the metadata, odd: the coefficients), the other
// one is the shipped file. Whatever they hold, the model is read or refused
// with a message, and a read model gives a finite declination or none.
#include "fuzz/FuzzInput.h"

#include "dish/WorldMagneticModel.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("ortolan-fuzz-wmm-" + std::to_string(getpid()));
    if (size == 0)
        return 0;
    std::filesystem::create_directories(folder);
    const bool coefficients = data[0] % 2 == 1;
    const std::string replaced = coefficients ? "wmm2025.wmm.cof" : "wmm2025.wmm";
    const std::string kept = coefficients ? "wmm2025.wmm" : "wmm2025.wmm.cof";
    std::filesystem::copy_file(std::filesystem::path(ORTOLAN_DATA_DIR) / kept, folder / kept,
                               std::filesystem::copy_options::overwrite_existing);
    std::ofstream(folder / replaced, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char *>(data + 1), static_cast<std::streamsize>(size - 1));

    const WorldMagneticModel model(folder.string());
    FUZZ_REQUIRE(model.Read() == model.Error().empty());
    for (const double latitude : {-89.0, 0.0, 48.2, 90.0}) {
        const auto declination = model.Declination(latitude, -16.37, 2026.5);
        FUZZ_REQUIRE(!declination || std::isfinite(*declination));
    }
    return 0;
}
