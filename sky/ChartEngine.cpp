// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "sky/ChartEngine.h"

#include "text/EngineWords.h"
#include "platform/InterfaceTexts.h"
#include "profile/CodePage.h"

#include "kosmolib.h"

#include <array>

namespace {

// Passes a place and a moment to four families of the engine library and copies what they compute
// into plain chart records. The engine keeps its state between calls, so SetEnginePlaceAndMoment
// has to run before the readers, and each body's reader starts its calculation before fetching
// values. The date and time functions ask the calendar family rather than the caller, so they also
// work when the moment came from the system clock.
constexpr int SunKindAstronomical = 3;
constexpr int SunKindRising = 0;

// The setters of one engine family.
struct EngineFamily
{
    void (*SetLongitude)(double);
    void (*SetLatitude)(double);
    void (*SetZone)(double);
    void (*SetTime)(double);
    void (*SetSystemTime)();
    void (*SetDate)(int16_t, int16_t, int16_t);
    void (*SetSystemDate)();
};

// The families the chart reads, in the order they are set.
constexpr std::array<EngineFamily, 4> ChartFamilies = {{
    {STAR_SET_LAENGE, STAR_SET_BREITE, STAR_SET_ZEITZONE, STAR_SET_TIME, STAR_SET_SYS_TIME, STAR_SET_TMJ,
     STAR_SET_SYS_DATE},
    {MOON_SET_LAENGE, MOON_SET_BREITE, MOON_SET_ZEITZONE, MOON_SET_TIME, MOON_SET_SYS_TIME, MOON_SET_TMJ,
     MOON_SET_SYS_DATE},
    {SUN_SET_LAENGE, SUN_SET_BREITE, SUN_SET_ZEITZONE, SUN_SET_TIME, SUN_SET_SYS_TIME, SUN_SET_TMJ,
     SUN_SET_SYS_DATE},
    {CAL_SET_LAENGE, CAL_SET_BREITE, CAL_SET_ZEITZONE, CAL_SET_TIME, CAL_SET_SYS_TIME, CAL_SET_TMJ,
     CAL_SET_SYS_DATE},
}};

// Engine strings are Windows-1252 bytes; QByteArray copies them up to the terminating zero, so the
// result does not depend on the engine's buffer afterwards.
QString EngineText(const char *text)
{
    return CodePage::FromWindows1252(QByteArray(text));
}

}

void SetEnginePlaceAndMoment(double longitude, double latitude, double zone, const std::optional<ChartMoment> &moment)
{
    for (const EngineFamily &family : ChartFamilies) {
        family.SetLatitude(latitude);
        family.SetLongitude(longitude);
        family.SetZone(zone);
        if (moment) {
            family.SetTime(moment->Time);
            family.SetDate(int16_t(moment->Day), int16_t(moment->Month), int16_t(moment->Year));
        } else {
            family.SetSystemTime();
            family.SetSystemDate();
        }
    }
}

QString EngineDateText()
{
    // The detour through std::string is UTF-8 in both directions, so characters outside ASCII
    // survive it.
    const std::string date = EngineText(CAL_GET_DATE_STR()).toStdString();
    return QString::fromStdString(DateWithWeekday(date, ShownLanguage()));
}

QString EngineTimeText()
{
    return EngineText(CAL_GET_TIME_STR());
}

PlanetMoment EnginePlanetMoment(double zone)
{
    // The calendar's values are local, so the zone has to be the one last given to
    // SetEnginePlaceAndMoment; another would shift the resulting moment.
    return MomentFromLocal(CAL_GET_DAY(), CAL_GET_MONTH(), CAL_GET_YEAR(), CAL_GET_TIME(), zone);
}

ChartSun ReadEngineSun()
{
    ChartSun sun;
    // The twilight kind first: its day length is the only value kept of it.
    SUN_CALCULATE(SunKindAstronomical);
    sun.TwilightDayLength = SUN_GET_DAYLEN();
    // From here on the getters answer for the rising kind. Reading SUN_GET_DAYLEN again below
    // therefore gives a different quantity from the twilight length saved above.
    SUN_CALCULATE(SunKindRising);
    sun.Azimuth = SUN_GET_AZ();
    sun.Elevation = SUN_GET_EL();
    sun.RightAscension = SUN_GET_RE();
    sun.Declination = SUN_GET_DE();
    sun.SinAltitudeMargin = SUN_GET_SIN_H();
    sun.Visible = SUN_IST_SICHTBAR() != 0;
    sun.RisingTime = SUN_GET_AUFGANG();
    sun.DayLength = SUN_GET_DAYLEN();
    sun.NightLength = SUN_GET_NIGHTLENL();
    sun.SettingTime = SUN_GET_UNTERGANG();
    sun.RisingText = EngineText(SUN_GET_AUFGANG_STR());
    sun.SettingText = EngineText(SUN_GET_UNTERGANG_STR());
    // The engine returns the event code through a 16-bit pointer, so it needs a local of that type
    // before it goes into the record's int.
    int16_t code = 0;
    sun.TimeToEvent = SUN_GET_TIME_TO_UNTER(&code);
    sun.EventCode = code;
    return sun;
}

ChartMoon ReadEngineMoon()
{
    ChartMoon moon;
    MOON_CALCULATE();
    moon.Azimuth = MOON_GET_AZ();
    moon.Elevation = MOON_GET_EL();
    moon.RightAscension = MOON_GET_RE();
    moon.Declination = MOON_GET_DE();
    moon.Visible = MOON_IST_SICHTBAR() != 0;
    moon.RisingTime = MOON_GET_AUFGANG();
    moon.SettingTime = MOON_GET_UNTERGANG();
    moon.RisingText = EngineText(MOON_GET_AUFGANG_STR());
    moon.SettingText = EngineText(MOON_GET_UNTERGANG_STR());
    moon.Waxing = MOON_ZUNEHMEND() != 0;
    // The count runs to the full moon while waxing and to the new moon while waning, so it has a
    // meaning only together with Waxing.
    moon.DaysToEvent = MOON_DAYS_TO_FULL();
    int16_t code = 0;
    moon.TimeToEvent = MOON_GET_TIME_TO_UNTER(&code);
    moon.EventCode = code;
    return moon;
}

ChartStar ReadEngineStar(int row)
{
    // The selection must come first, since the calculation and the getters take no row themselves.
    // The row is narrowed to 16 bits and not range-checked here.
    STAR_SELECT(int16_t(row));
    STAR_CALCULATE();
    ChartStar star;
    star.Azimuth = STAR_GET_AZ();
    star.Elevation = STAR_GET_EL();
    star.RightAscension = STAR_GET_RE();
    star.Declination = STAR_GET_DE();
    star.Visible = STAR_IST_SICHTBAR() != 0;
    return star;
}
