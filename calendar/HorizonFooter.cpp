// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calendar/HorizonFooter.h"

#include <QCoreApplication>

// Fills the translated pattern with the number of profile points and the highest altitude, the
// latter to one decimal.
QString HorizonFooterLine(const HorizonProfile &profile)
{
    return QCoreApplication::translate("HorizonFooter", "  Horizont  = Profil des Standorts, %1 Punkte, höchstens %2°")
        .arg(profile.Points().size())
        .arg(profile.Highest(), 0, 'f', 1);
}
