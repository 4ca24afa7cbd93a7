// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DecimalRangeValidator.h"

#include <QCoreApplication>

#include "app/NumberFields.h"

// Checks a text in two stages against a range that includes both bounds. While the user types,
// validate refuses a text holding a character outside the allowed set, and otherwise lets IsValid
// choose between Acceptable and Intermediate. IsValid parses the whole text.
DecimalRangeValidator::DecimalRangeValidator(double min, double max, QObject *parent)
    : FieldValidator(parent), Min(min), Max(max)
{
}

bool DecimalRangeValidator::Accepts(QChar c) const
{
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+') || c == QLatin1Char(' '))
        return true;
    if (c == QLatin1Char('.') || c == QLatin1Char(','))
        return true;
    return c == QLatin1Char('-') && Min < 0;
}

QValidator::State DecimalRangeValidator::validate(QString &input, int &) const
{
    for (const QChar c : input) {
        if (!Accepts(c))
            return Invalid;
    }
    // Out of range is only Intermediate: with 10 to 20, "1" must stay typable on the way to "15".
    return IsValid(input) ? Acceptable : Intermediate;
}

bool DecimalRangeValidator::IsValid(const QString &text) const
{
    // A copy, so that the caller's text stays as typed.
    QString cleaned = text;
    const RealField field = ParseRealField(cleaned);
    return !field.Error && field.Value >= Min && field.Value <= Max;
}

QString DecimalRangeValidator::ErrorText() const
{
    return QCoreApplication::translate("RangeValidator", "Wert nicht im Bereich von %1 bis %2.").arg(Min).arg(Max);
}
