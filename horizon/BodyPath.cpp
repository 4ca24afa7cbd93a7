// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "horizon/BodyPath.h"

#include "kosmolib.h"

#include <cstdint>
#include <string_view>

namespace {

int16_t Short(int value)
{
    return static_cast<int16_t>(value);
}

// The engine writes " i.s " and " n.s " for a body above or below its
// threshold all day and " --- " for a crossing not found.
bool FoundIn(std::string_view text)
{
    return text.find(':') != std::string_view::npos;
}

}

BodyPath::BodyPath(HorizonBody body, const HorizonPlace &place, const HorizonDate &date)
    : Which(body), Place(place), Date(date)
{
}

// Place, zone, date and time in the order the engine takes them. The
// family's own rise/set scan belongs to the moment's date: the engine
// keeps its hourly samples, so moments of one date cost one position each.
void BodyPath::SetMoment(double hours) const
{
    if (Which == HorizonBody::Sun) {
        SUN_SET_LAENGE(Place.Longitude);
        SUN_SET_BREITE(Place.Latitude);
        SUN_SET_ZEITZONE(Place.Zone);
        SUN_SET_TMJ(Short(Date.Day), Short(Date.Month), Short(Date.Year));
        SUN_SET_TIME(hours);
        SUN_CALCULATE(0);
    } else {
        MOON_SET_LAENGE(Place.Longitude);
        MOON_SET_BREITE(Place.Latitude);
        MOON_SET_ZEITZONE(Place.Zone);
        MOON_SET_TMJ(Short(Date.Day), Short(Date.Month), Short(Date.Year));
        MOON_SET_TIME(hours);
        MOON_CALCULATE();
    }
}

BodyPath::Direction BodyPath::At(double hours) const
{
    SetMoment(hours);
    if (Which == HorizonBody::Sun)
        return {SUN_GET_AZ(), SUN_GET_EL()};
    return {MOON_GET_AZ(), MOON_GET_EL()};
}

BodyPath::Plain BodyPath::PlainDay() const
{
    SetMoment(12);
    const bool sun = Which == HorizonBody::Sun;
    const std::string_view rise = sun ? SUN_GET_AUFGANG_STR() : MOON_GET_AUFGANG_STR();
    Plain plain;
    plain.AboveAllDay = rise == " i.s ";
    plain.BelowAllDay = rise == " n.s ";
    plain.RiseFound = FoundIn(rise);
    plain.Rise = sun ? SUN_GET_AUFGANG() : MOON_GET_AUFGANG();
    plain.SetFound = FoundIn(sun ? SUN_GET_UNTERGANG_STR() : MOON_GET_UNTERGANG_STR());
    plain.Set = sun ? SUN_GET_UNTERGANG() : MOON_GET_UNTERGANG();
    return plain;
}
