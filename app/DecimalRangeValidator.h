// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/FieldValidator.h"

// Decimal numbers from a lower to an upper bound, both included, read like
// every real field of the program's dialogs: blanks removed, a decimal
// comma accepted. Accepted keystrokes: digits, blanks, the decimal point
// and comma, "+", and "-" when the lower bound is negative. The message
// is the one of the whole-number range validator.
class DecimalRangeValidator : public FieldValidator
{
    Q_OBJECT

public:
    DecimalRangeValidator(double min, double max, QObject *parent = nullptr);

    State validate(QString &input, int &pos) const override;
    bool IsValid(const QString &text) const override;
    QString ErrorText() const override;

private:
    bool Accepts(QChar c) const;

    double Min;
    double Max;
};
