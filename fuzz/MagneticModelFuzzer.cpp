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
#include <iterator>
#include <string>
#include <system_error>

namespace {

// The folder the model files are written to, removed when the fuzzer ends.
struct ModelFolder
{
    ModelFolder() { std::filesystem::create_directories(Path); }
    ~ModelFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(Path, ignored);
    }
    const std::filesystem::path Path =
        std::filesystem::temp_directory_path() / ("ortolan-fuzz-wmm-" + std::to_string(getpid()));
};

// The shipped file's bytes, read once. The streams retry a read or write
// that a signal interrupted, where a file system copy gives up.
const std::string &Shipped(const std::string &name)
{
    static const auto read = [](const std::string &file) {
        std::ifstream stream(std::filesystem::path(ORTOLAN_DATA_DIR) / file, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
    };
    static const std::string metadata = read("wmm2025.wmm"), coefficients = read("wmm2025.wmm.cof");
    return name == "wmm2025.wmm" ? metadata : coefficients;
}

void Write(const std::filesystem::path &path, const char *bytes, std::size_t size)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes, static_cast<std::streamsize>(size));
}

}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const ModelFolder folder;
    if (size == 0)
        return 0;
    const bool coefficients = data[0] % 2 == 1;
    const std::string replaced = coefficients ? "wmm2025.wmm.cof" : "wmm2025.wmm";
    const std::string kept = coefficients ? "wmm2025.wmm" : "wmm2025.wmm.cof";
    Write(folder.Path / kept, Shipped(kept).data(), Shipped(kept).size());
    Write(folder.Path / replaced, reinterpret_cast<const char *>(data + 1), size - 1);

    const WorldMagneticModel model(folder.Path.string(), InterfaceLanguage::German);
    FUZZ_REQUIRE(model.Read() == model.Error().empty());
    for (const double latitude : {-89.0, 0.0, 48.2, 90.0}) {
        const auto declination = model.Declination(latitude, -16.37, 2026.5);
        FUZZ_REQUIRE(!declination || std::isfinite(*declination));
    }
    return 0;
}
