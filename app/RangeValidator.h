// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/FieldValidator.h"

// Whole numbers from a lower to an upper bound, both included. Accepted
// keystrokes: digits, "+" and "-", without "-" when the lower bound is 0 or
// more. On OK the whole text must be a 32-bit signed integer in the range.
class RangeValidator : public FieldValidator
{
    Q_OBJECT

public:
    RangeValidator(qint32 min, qint32 max, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    bool IsValid(const QString &text) const override;
    QString ErrorText() const override;

private:
    bool Accepts(QChar c) const;

    qint32 Min;
    qint32 Max;
};
