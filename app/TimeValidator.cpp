// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/TimeValidator.h"

#include <QCoreApplication>

namespace
{
// Keeps a time field in the form of two digits, a colon and two digits, in two stages. During
// typing, validate refits the input through FitPicture and writes text and cursor back; it looks
// at the form only, so 99:99 is Acceptable there. IsValid checks the range of the finished text.
// Previous carries the last accepted text from one validate call to the next.
constexpr int ColonPosition = 2;
constexpr int PictureLength = 5; // "##:##"

bool IsDigit(QChar c)
{
    // Only ASCII digits count; QChar::isDigit would also accept those of other scripts.
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Lays the input onto the picture, putting a missing colon in before the
// third digit and moving the cursor with it; false when it does not fit.
bool FitPicture(const QString &input, QString &fitted, int &pos)
{
    fitted.clear();
    for (qsizetype i = 0; i < input.size(); ++i) {
        const QChar c = input.at(i);
        // A pasted "1234" gets its colon when the 3 arrives and ends as "12:34"; a cursor at 4
        // moves to 5, while one at or before the colon's place stays.
        if (fitted.size() == ColonPosition && IsDigit(c)) {
            fitted += QLatin1Char(':');
            if (i < pos)
                ++pos;
        }
        const bool fits = fitted.size() == ColonPosition ? c == QLatin1Char(':') : IsDigit(c);
        if (!fits || fitted.size() >= PictureLength)
            return false;
        fitted += c;
    }
    return true;
}
}

QValidator::State TimeValidator::validate(QString &input, int &pos) const
{
    QString fitted;
    int fittedPos = pos;
    if (!FitPicture(input, fitted, fittedPos))
        return Invalid;
    const bool digitTyped = fitted.size() == Previous.size() + 1;
    // From "1" to "12" the text grew by one, so it becomes "12:" with the cursor at 3. From "12:"
    // back to "12" it shrank, and no colon is added.
    if (fitted.size() == ColonPosition && fittedPos == ColonPosition && digitTyped) {
        fitted += QLatin1Char(':');
        ++fittedPos;
    }
    input = fitted;
    pos = fittedPos;
    Previous = fitted;
    return fitted.size() == PictureLength ? Acceptable : Intermediate;
}

bool TimeValidator::IsValid(const QString &text) const
{
    if (text.size() != PictureLength || text.at(ColonPosition) != QLatin1Char(':'))
        return false;
    // Needed before toInt, which accepts a sign: "+1:30" has the right length and colon but is no
    // clock time.
    if (!IsDigit(text.at(0)) || !IsDigit(text.at(1)) || !IsDigit(text.at(3)) || !IsDigit(text.at(4)))
        return false;
    const int hours = text.left(2).toInt();
    const int minutes = text.mid(3, 2).toInt();
    return hours <= 23 && minutes <= 59;
}

QString TimeValidator::ErrorText() const
{
    return QCoreApplication::translate("TimeValidator", "Gültige Zeitangaben:  00:00 bis 23:59");
}
