// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RangeValidator.h"

#include <QCoreApplication>

// Judges whole numbers in two stages: validate blocks characters that cannot belong, and IsValid
// demands a complete number within the bounds.
RangeValidator::RangeValidator(qint32 min, qint32 max, QObject *parent)
    : FieldValidator(parent), Min(min), Max(max)
{
}

bool RangeValidator::Accepts(QChar c) const
{
    if ((c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c == QLatin1Char('+'))
        return true;
    return c == QLatin1Char('-') && Min < 0;
}

QValidator::State RangeValidator::validate(QString &input, int &) const
{
    for (const QChar c : input) {
        if (!Accepts(c))
            return Invalid;
    }
    // Unfinished text has to pass: with a range of 10 to 50, "1" is Intermediate on the way to
    // "15".
    return IsValid(input) ? Acceptable : Intermediate;
}

bool RangeValidator::IsValid(const QString &text) const
{
    // toInt skips surrounding white space, so without this loop " 15" would count as valid.
    for (const QChar c : text) {
        if (!Accepts(c))
            return false;
    }
    bool ok = false;
    const qint32 value = text.toInt(&ok);
    return ok && value >= Min && value <= Max;
}

QString RangeValidator::ErrorText() const
{
    return QCoreApplication::translate("RangeValidator", "Wert nicht im Bereich von %1 bis %2.").arg(Min).arg(Max);
}
