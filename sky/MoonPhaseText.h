#pragma once

#include <QString>

// The moon phase sentence of the sky windows and their printouts:
// "3 Tage bis Vollmond", "1 Tag bis Neumond", "Es ist Vollmond.", "Neumond.".
QString MoonPhaseText(bool waxing, int daysToEvent);
