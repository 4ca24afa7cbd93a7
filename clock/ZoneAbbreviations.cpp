// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "clock/ZoneAbbreviations.h"

#include <QLatin1StringView>

namespace
{
// Replaces a database abbreviation by its German form through a search of a small table. The
// comparison is exact, so "CET" doesn't catch "CEST", and a name without a row passes through
// unchanged.
struct GermanAbbreviation
{
    QLatin1StringView Database;
    QLatin1StringView German;
};

// Rows may stand in any order, as long as no database abbreviation appears twice; the first match
// is returned.
constexpr GermanAbbreviation GermanAbbreviations[] = {
    {QLatin1StringView("CET"), QLatin1StringView("MEZ")},
    {QLatin1StringView("CEST"), QLatin1StringView("MESZ")},
    {QLatin1StringView("WET"), QLatin1StringView("WEZ")},
    {QLatin1StringView("WEST"), QLatin1StringView("WESZ")},
    {QLatin1StringView("EET"), QLatin1StringView("OEZ")},
    {QLatin1StringView("EEST"), QLatin1StringView("OESZ")},
};
} // namespace

QString ShownAbbreviation(const QString &databaseAbbreviation, InterfaceLanguage language)
{
    if (language == InterfaceLanguage::German) {
        for (const GermanAbbreviation &pair : GermanAbbreviations) {
            if (databaseAbbreviation == pair.Database)
                return pair.German;
        }
    }
    return databaseAbbreviation;
}
