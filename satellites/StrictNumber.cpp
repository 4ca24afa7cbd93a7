// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "satellites/StrictNumber.h"

#include <charconv>

namespace {

bool IsDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

bool IsSign(QChar c)
{
    return c == QLatin1Char('+') || c == QLatin1Char('-');
}

// Advances `i` over a run of digits and gives their count.
int SkipDigits(QStringView text, qsizetype &i)
{
    int count = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i)
        ++count;
    return count;
}

}

std::optional<double> StrictNumber(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    const qsizetype start = i;
    if (i < text.size() && IsSign(text[i]))
        ++i;
    int digits = SkipDigits(text, i);
    if (i < text.size() && text[i] == QLatin1Char('.')) {
        ++i;
        digits += SkipDigits(text, i);
    }
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == QLatin1Char('e') || text[i] == QLatin1Char('E'))) {
        ++i;
        if (i < text.size() && IsSign(text[i]))
            ++i;
        if (SkipDigits(text, i) == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    // Only ASCII digits, signs, point and exponent are left; the conversion
    // reads them whatever the program's locale, but takes no plus sign.
    QByteArray number = text.mid(start).toLatin1();
    if (number.startsWith('+'))
        number.remove(0, 1);
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.constData(), number.constData() + number.size(), value);
    if (error != std::errc() || end != number.constData() + number.size())
        return std::nullopt;
    return value;
}
