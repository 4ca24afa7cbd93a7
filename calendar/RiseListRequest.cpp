// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/RiseListRequest.h"

#include <QCoreApplication>

#include <cmath>

// Supplies the default answers for the rise/set list dialog and reduces its three button states to
// one kind, which TwilightWord turns into a translated adjective. The astronomical flag is tested
// first, so Nautical and Astronomical both at 1 give 2, and a state other than 1 counts as off.
int RiseListRequest::TwilightKind() const
{
    if (Astronomical == 1)
        return 2;
    if (Nautical == 1)
        return 1;
    return 0;
}

RiseListRequest FreshRiseListRequest(const QDate &today, double zeitzone)
{
    // Civil is already 1 from the member initialisers, so only the texts are filled in.
    RiseListRequest request;
    request.Year = QString::number(today.year());
    request.Month = QString::number(today.month());
    request.Day = QString::number(today.day());
    request.Count = QStringLiteral("10");
    // lround keeps "-0" out of the field for zones just west of Greenwich.
    request.Zone = QString::number(std::lround(zeitzone));
    return request;
}

QString TwilightWord(int kind)
{
    switch (kind) {
    case 1:
        return QCoreApplication::translate("RiseListRequest", "nautische");
    case 2:
        return QCoreApplication::translate("RiseListRequest", "astronomische");
    // Kind 0 and numbers outside 0..2 end here, so each int yields a word.
    default:
        return QCoreApplication::translate("RiseListRequest", "bürgerliche");
    }
}
