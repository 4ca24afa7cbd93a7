// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string_view>

// A number in plain decimal notation, taking the whole text: an optional
// sign, digits with an optional decimal point (a digit on at least one
// side of it), an optional exponent ("e" or "E", an optional sign, digits).
// No blank, no decimal comma, no hexadecimal form, no "inf" or "nan"; a
// value beyond the double range is no number either. The settings file, the
// satellite list and kosmo's options read their numbers so, whatever the
// process's locale.
std::optional<double> StrictNumber(std::string_view text);
