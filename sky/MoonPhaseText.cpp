// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/MoonPhaseText.h"

#include <QCoreApplication>

// Words the moon phase from its direction and the days left, with whole sentences for each case so
// that each can be translated as one.
QString MoonPhaseText(bool waxing, int daysToEvent)
{
    // On the day itself the sentence holds no number.
    if (daysToEvent == 0)
        return waxing ? QCoreApplication::translate("MoonPhaseText", "Es ist Vollmond.")
                      : QCoreApplication::translate("MoonPhaseText", "Neumond.");
    // One day needs the singular, so it is taken out before the general case.
    if (daysToEvent == 1)
        return (waxing ? QCoreApplication::translate("MoonPhaseText", "%1 Tag bis Vollmond")
                       : QCoreApplication::translate("MoonPhaseText", "%1 Tag bis Neumond"))
            .arg(daysToEvent);
    return (waxing ? QCoreApplication::translate("MoonPhaseText", "%1 Tage bis Vollmond")
                   : QCoreApplication::translate("MoonPhaseText", "%1 Tage bis Neumond"))
        .arg(daysToEvent);
}
