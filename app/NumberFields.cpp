// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NumberFields.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

// Turns typed text into numbers in fixed steps: clean the caller's string, match all of it against
// a pattern, then convert and check the range.
void StripBlanks(QString &text)
{
    text.remove(QLatin1Char(' '));
}

RealField ParseRealField(QString &text)
{
    static const QRegularExpression decimalReal(
        QStringLiteral("^[+-]?([0-9]+\\.?[0-9]*|\\.[0-9]+)([eE][+-]?[0-9]+)?$"));
    StripBlanks(text);
    // Runs before the match: "1,5" becomes 1.5, while "1,234.5" becomes "1.234.5" and is refused.
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    if (!decimalReal.match(text).hasMatch())
        return {};
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return {};
    return {value, false};
}

IntField ParseIntField(QString &text)
{
    static const QRegularExpression decimalInteger(QStringLiteral("^[+-]?[0-9]+$"));
    StripBlanks(text);
    if (!decimalInteger.match(text).hasMatch())
        return {};
    bool ok = false;
    const int value = text.toInt(&ok);
    // 40000 fits an int but not a short; unchecked, the cast below would make it -25536.
    if (!ok || value < std::numeric_limits<short>::min() || value > std::numeric_limits<short>::max())
        return {};
    return {static_cast<short>(value), false};
}
