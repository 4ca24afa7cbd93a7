// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "kosmo/DataFolder.h"

#include <filesystem>

std::string KosmoDataFolder()
{
    std::error_code error;
    // The link names the running executable itself, so the folder found does not depend on the
    // working directory or on how kosmo was started.
    const std::filesystem::path folder = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
    const std::filesystem::path installed = folder / ORTOLAN_INSTALLED_DATA;
    return std::filesystem::is_directory(installed, error) ? installed.string() : folder.string();
}
