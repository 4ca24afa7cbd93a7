// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/FieldValidator.h"

// A clock time "hh:mm": two digits, a colon, two digits. While typing, only
// what fits the picture at its place is taken, and the colon is filled in
// after the second digit (or before a third digit typed or pasted without
// it). On OK the picture must be complete with hours 0 to 23 and minutes 0
// to 59; an empty field has no time to read and fails as well.
class TimeValidator : public FieldValidator
{
    Q_OBJECT

public:
    using FieldValidator::FieldValidator;

    State validate(QString &input, int &pos) const override;
    bool IsValid(const QString &text) const override;
    QString ErrorText() const override;

private:
    // The text the last keystroke left: filling in the colon only when a
    // digit was just added keeps Backspace able to remove it again.
    mutable QString Previous;
};
