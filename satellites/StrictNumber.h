// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringView>

#include <optional>

// The number after the TAB of a satellite list line in plain decimal
// notation: leading blanks, an optional sign, digits with an optional
// decimal point, an optional exponent, and nothing else up to the end. A
// decimal comma, a trailing blank or a value beyond the double range make
// it no number.
std::optional<double> StrictNumber(QStringView text);
