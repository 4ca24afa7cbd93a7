// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The location list file and the field parsers behind its entries: any
// bytes give entries the dialog can hold, every entry splits into fields
// whose numbers parse without a crash, and a list saved and read again
// holds the same entries.
#include "fuzz/FuzzInput.h"

#include "app/NumberFields.h"
#include "locations/StandortEintrag.h"
#include "locations/StandortList.h"

#include <cmath>

namespace
{
void CheckEntry(const QString &entry)
{
    FUZZ_REQUIRE(!entry.isEmpty() && entry.size() <= StandortEintrag::MaxEintragLength);
    FUZZ_REQUIRE(!entry.startsWith(QLatin1Char('#')) && !entry.startsWith(QLatin1Char(' ')));
    FUZZ_REQUIRE(!entry.contains(QLatin1Char('\n')));
    StandortEintrag::Felder felder = StandortEintrag::Split(entry);
    FUZZ_REQUIRE(felder.Ort.size() <= StandortEintrag::MaxOrtLength);
    for (QString *field : {&felder.Breite, &felder.Laenge, &felder.Zeitzone}) {
        QString real = *field;
        const RealField number = ParseRealField(real);
        FUZZ_REQUIRE(std::isfinite(number.Value) && (!number.Error || number.Value == 0));
        FUZZ_REQUIRE(!real.contains(QLatin1Char(' ')));
        QString whole = *field;
        const IntField integer = ParseIntField(whole);
        FUZZ_REQUIRE(!integer.Error || integer.Value == 0);
    }
    const Standort place = StandortEintrag::ToStandort(entry, true);
    FUZZ_REQUIRE(place.Sommerzeit == 1 && place.Ort.size() <= StandortEintrag::MaxOrtLength);
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    StandortList list;
    list.Parse(FuzzBytes(data, size));
    FUZZ_REQUIRE(!list.WasCut() || list.Count() == StandortList::MaxEntries);
    for (const QString &entry : list.Entries())
        CheckEntry(entry);

    StandortList again;
    again.Parse(list.ToBytes());
    FUZZ_REQUIRE(again.Entries() == list.Entries());
    return 0;
}
