// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Text-to-number conversion of dialog fields and location list entries.
// Both parsers clean the caller's text in place (blanks removed, and for
// reals a decimal comma turned into a point); callers that keep the text
// keep this cleaned form.

struct RealField
{
    double Value = 0.0;
    bool Error = true;
};

struct IntField
{
    short Value = 0;
    bool Error = true;
};

// Removes every blank (code 32); other white space stays.
void StripBlanks(QString &text);

// Optional sign, digits with an optional decimal point, optional exponent
// ("E" or "e"); the whole cleaned text must be such a number. An empty text,
// any other text, or a number beyond the double range gives 0 with Error.
RealField ParseRealField(QString &text);

// Optional sign and digits only (commas are not replaced); the value must fit
// a 16-bit signed integer. Otherwise 0 with Error.
IntField ParseIntField(QString &text);
