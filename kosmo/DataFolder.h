// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

// The installed data folder when kosmo runs from an install, else kosmo's
// own folder (the build folder, where the data files are copied).
std::string KosmoDataFolder();
