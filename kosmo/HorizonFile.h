// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "horizon/HorizonProfile.h"
#include "language/InterfaceLanguage.h"

#include <optional>
#include <string>

// The profile file of --horizon: only a regular file of at most
// MaximumBytes is read (a pipe or a device neither blocks nor fills the
// memory), then its text (HorizonText). Nothing, and `message` the reason
// in `language` with the line refused, when it cannot be used.
struct KosmoHorizonFile
{
    static constexpr long MaximumBytes = 1024 * 1024;

    static std::optional<HorizonProfile> Read(const std::string &path, InterfaceLanguage language, std::string &message);
};
