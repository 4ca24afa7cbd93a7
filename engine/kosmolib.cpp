// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: LGPL-2.1-or-later
// The export layer of the engine: one static instance per family and the
// text buffers the exports return. This is the only file whose functions
// leave the library; everything else is hidden.
#include "kosmolib.h"

#include "geosat.h"
#include "moon.h"
#include "observation.h"
#include "riselist.h"
#include "skybody.h"
#include "stars.h"
#include "sun.h"

#include <cstdio>
#include <cstring>

using namespace kosmo;

namespace {

// Constructed at load in this order; every number starts at 0.
RiseList rise(0);
// Each object holds its own place, date and time, so SUN_SET_TMJ leaves moon, star and cal as they
// were. A caller that wants several families for one moment has to set each of them.
Observation cal;
MoonBody moon;
SunBody sun;
StarBody star;
GeoSatellite sat;

// Sized for two-digit day and month, a five-character year, the separators, a two-letter weekday
// and the terminator: "31.12.32767,SA" is 14 characters plus one.
char dateText[15];
char timeText[10];
// One rise-text and one set-text buffer shared by SUN and MOON.
char riseText[6];
// Five characters of hh:mm plus the terminator. With two buffers a rise text and a set text can be
// held at the same time.
char setText[6];

}

extern "C" {

// Ignores its unnamed argument and touches none of the static instances, so calling it does not
// reset anything.
int16_t WEP(int16_t)
{
    return 1;
}

/* RISE */

void RISE_INIT(unsigned char kind)
{
    // Assigns a newly built list over the old one. Place, zone and date therefore have to be set
    // after this call, since earlier RISE settings go with the replaced object.
    rise = RiseList(kind);
}

void RISE_SET_LAENGE(double longitude)
{
    rise.SetLongitude(longitude);
}

void RISE_SET_BREITE(double latitude)
{
    rise.SetLatitude(latitude);
}

void RISE_SET_ZEITZONE(double zone)
{
    rise.SetZone(zone);
}

void RISE_SET_TMJ(int16_t day, int16_t month, int16_t year)
{
    rise.SetDate(day, month, year);
}

void RISE_SET_TIME(double hours)
{
    rise.SetTime(hours);
}

void RISE_SET_SYS_DATE(void)
{
    rise.SetSystemDate();
}

void RISE_INC(void)
{
    rise.NextDay();
}

void RISE_CALCULATE(void)
{
    rise.Calculate();
}

const char *RISE_GET_LINE(void)
{
    return rise.Line();
}

/* SUN */

void SUN_SET_LAENGE(double longitude)
{
    sun.SetLongitude(longitude);
}

void SUN_SET_BREITE(double latitude)
{
    sun.SetLatitude(latitude);
}

void SUN_SET_ZEITZONE(double zone)
{
    sun.SetZone(zone);
}

void SUN_SET_TMJ(int16_t day, int16_t month, int16_t year)
{
    sun.SetDate(day, month, year);
}

void SUN_SET_TIME(double hours)
{
    sun.SetTime(hours);
}

void SUN_SET_SYS_DATE(void)
{
    sun.SetSystemDate();
}

void SUN_SET_SYS_TIME(void)
{
    sun.SetSystemTime();
}

void SUN_INC(void)
{
    sun.NextDay();
}

void SUN_CALCULATE(int16_t kind)
{
    // The sun is the one family here whose calculation takes a kind; the value is handed on
    // without a range check at this layer.
    sun.Calculate(kind);
}

double SUN_GET_RE(void)
{
    return sun.RightAscension();
}

double SUN_GET_DE(void)
{
    return sun.Declination();
}

double SUN_GET_AZ(void)
{
    return sun.Azimuth();
}

double SUN_GET_EL(void)
{
    return sun.Elevation();
}

int16_t SUN_IST_SICHTBAR(void)
{
    return sun.Visible();
}

double SUN_GET_AUFGANG(void)
{
    return sun.RiseTime();
}

double SUN_GET_UNTERGANG(void)
{
    return sun.SettingTime();
}

const char *SUN_GET_AUFGANG_STR(void)
{
    // The text goes into riseText, which MOON_GET_AUFGANG_STR fills too. A caller that needs both
    // bodies' rise times must copy the first before asking for the second.
    return sun.RiseSetText(true, riseText, sizeof riseText);
}

const char *SUN_GET_UNTERGANG_STR(void)
{
    // Uses setText, so it leaves a rise text fetched before intact but overwrites a set text of
    // the moon.
    return sun.RiseSetText(false, setText, sizeof setText);
}

double SUN_GET_TIME_TO_UNTER(int16_t *code)
{
    // TimeToEvent reports through a reference, so a local takes the event and the caller may pass
    // null when only the hours matter. Starting at None gives the code a defined value in any
    // case.
    EventCode event = EventCode::None;
    const double hours = sun.TimeToEvent(event);
    if (code != nullptr)
        *code = static_cast<int16_t>(event);
    return hours;
}

double SUN_GET_DAYLEN(void)
{
    return sun.DayLength();
}

double SUN_GET_NIGHTLENL(void)
{
    return sun.NightLength();
}

double SUN_GET_SIN_H(void)
{
    return sun.SinAltitudeMargin();
}

/* MOON */

void MOON_SET_LAENGE(double longitude)
{
    moon.SetLongitude(longitude);
}

void MOON_SET_BREITE(double latitude)
{
    moon.SetLatitude(latitude);
}

void MOON_SET_ZEITZONE(double zone)
{
    moon.SetZone(zone);
}

void MOON_SET_TMJ(int16_t day, int16_t month, int16_t year)
{
    moon.SetDate(day, month, year);
}

void MOON_SET_TIME(double hours)
{
    moon.SetTime(hours);
}

void MOON_SET_SYS_DATE(void)
{
    moon.SetSystemDate();
}

void MOON_SET_SYS_TIME(void)
{
    moon.SetSystemTime();
}

void MOON_INC(void)
{
    moon.NextDay();
}

void MOON_CALCULATE(void)
{
    // Besides position and events this renews the phase state. The setters and MOON_INC do not
    // touch that state, so after a change of date the phase getters keep answering for the old one
    // until this runs again.
    moon.Calculate();
}

double MOON_GET_RE(void)
{
    return moon.RightAscension();
}

double MOON_GET_DE(void)
{
    return moon.Declination();
}

double MOON_GET_AZ(void)
{
    return moon.Azimuth();
}

double MOON_GET_EL(void)
{
    return moon.Elevation();
}

int16_t MOON_IST_SICHTBAR(void)
{
    return moon.Visible();
}

double MOON_GET_AUFGANG(void)
{
    return moon.RiseTime();
}

double MOON_GET_UNTERGANG(void)
{
    return moon.SettingTime();
}

const char *MOON_GET_AUFGANG_STR(void)
{
    // Shares riseText with SUN_GET_AUFGANG_STR; see there for the need to copy.
    return moon.RiseSetText(true, riseText, sizeof riseText);
}

const char *MOON_GET_UNTERGANG_STR(void)
{
    return moon.RiseSetText(false, setText, sizeof setText);
}

double MOON_GET_TIME_TO_UNTER(int16_t *code)
{
    EventCode event = EventCode::None;
    const double hours = moon.TimeToEvent(event);
    if (code != nullptr)
        *code = static_cast<int16_t>(event);
    return hours;
}

int16_t MOON_ZUNEHMEND(void)
{
    // 1 while the moon waxes and 0 while it wanes; also 0 before the first MOON_CALCULATE.
    return moon.Waxing();
}

int16_t MOON_DAYS_TO_FULL(void)
{
    // Counts to the full moon only while MOON_ZUNEHMEND gives 1; otherwise the same number is the
    // days to the new moon. It lies between 0 and 15.
    return moon.DaysToEvent();
}

/* SAT */

void SAT_SET_SAT(double satelliteLongitude)
{
    sat.SetSatellite(satelliteLongitude);
}

void SAT_SET_LAENGE(double longitude)
{
    sat.SetLongitude(longitude);
}

void SAT_SET_BREITE(double latitude)
{
    sat.SetLatitude(latitude);
}

void SAT_CALCULATE(void)
{
    // The family has no export for date, time or zone: the satellite's longitude and the
    // observer's place are the whole input, so there is no daily step either.
    sat.Calculate();
}

double SAT_GET_AZ(void)
{
    return sat.AzimuthFromSouth();
}

double SAT_GET_EL(void)
{
    return sat.Elevation();
}

double SAT_GET_HOEHE(void)
{
    return sat.Distance();
}

/* STAR */

void STAR_SELECT(int16_t index)
{
    star.Select(index);
}

void STAR_SET_LAENGE(double longitude)
{
    star.SetLongitude(longitude);
}

void STAR_SET_BREITE(double latitude)
{
    star.SetLatitude(latitude);
}

void STAR_SET_ZEITZONE(double zone)
{
    star.SetZone(zone);
}

void STAR_SET_TMJ(int16_t day, int16_t month, int16_t year)
{
    star.SetDate(day, month, year);
}

void STAR_SET_TIME(double hours)
{
    star.SetTime(hours);
}

void STAR_SET_SYS_DATE(void)
{
    star.SetSystemDate();
}

void STAR_SET_SYS_TIME(void)
{
    star.SetSystemTime();
}

void STAR_INC(void)
{
    star.NextDay();
}

void STAR_CALCULATE(void)
{
    star.Calculate();
}

double STAR_GET_RE(void)
{
    return star.RightAscension();
}

double STAR_GET_DE(void)
{
    return star.Declination();
}

double STAR_GET_AZ(void)
{
    return star.Azimuth();
}

double STAR_GET_EL(void)
{
    return star.Elevation();
}

int16_t STAR_IST_SICHTBAR(void)
{
    return star.Visible();
}

/* CAL */

void CAL_SET_LAENGE(double longitude)
{
    cal.SetLongitude(longitude);
}

void CAL_SET_BREITE(double latitude)
{
    cal.SetLatitude(latitude);
}

void CAL_SET_ZEITZONE(double zone)
{
    cal.SetZone(zone);
}

void CAL_SET_TMJ(int16_t day, int16_t month, int16_t year)
{
    // Impossible dates are not refused but carried over: 31.2.2026 is stored as a day count and
    // comes back from the CAL getters as 3.3.2026.
    cal.SetDate(day, month, year);
}

void CAL_SET_TIME(double hours)
{
    cal.SetTime(hours);
}

void CAL_SET_SYS_DATE(void)
{
    cal.SetSystemDate();
}

void CAL_SET_SYS_TIME(void)
{
    cal.SetSystemTime();
}

void CAL_INC(void)
{
    // Steps the day count rather than the day number, so month and year ends need no special case:
    // 28.2.2026 is followed by 1.3.2026.
    cal.NextDay();
}

double CAL_GET_TIME(void)
{
    return cal.Time();
}

int16_t CAL_GET_DAY(void)
{
    return cal.Day();
}

int16_t CAL_GET_MONTH(void)
{
    return cal.Month();
}

int16_t CAL_GET_YEAR(void)
{
    return cal.Year();
}

int16_t CAL_GET_WEEKDAY(void)
{
    // 0 stands for Sunday and 6 for Saturday, the order of the table behind CAL_GET_WEEKDAY_STR.
    return cal.Weekday();
}

const char *CAL_GET_WEEKDAY_STR(void)
{
    // Points into a constant table and not into a buffer, so the text stays valid across later
    // calls.
    return cal.WeekdayText();
}

const char *CAL_GET_DATE_STR(void)
{
    // This pointer stays good while the three getters below run, because it refers to the constant
    // weekday table.
    const char *weekdayText = cal.WeekdayText();
    const int year = cal.Year();
    const int month = cal.Month();
    const int day = cal.Day();
    // Any 16-bit date fits the 15 characters of the buffer but "-32768."
    // years; the text is cut there rather than written beyond it.
    char text[48];
    // Formatted into a roomier local first: three 16-bit numbers, the separators and the weekday
    // need at most 24 bytes with the terminator.
    std::snprintf(text, sizeof text, "%i.%i.%i,%s", day, month, year, weekdayText);
    std::strncpy(dateText, text, sizeof dateText - 1);
    // strncpy writes no terminator when it fills all 14 characters, as with a five-digit year, so
    // it is set by hand.
    dateText[sizeof dateText - 1] = '\0';
    return dateText;
}

const char *CAL_GET_TIME_STR(void)
{
    // Cuts to whole minutes instead of rounding: 12:59:59 gives "12:59".
    return FormatTime(cal.Time(), timeText, sizeof timeText, false);
}

double CAL_GET_JD(void)
{
    return cal.JulianDate();
}

/* Free functions */

char *TIME_TOA(double hours, char *buffer, int16_t withSeconds)
{
    // No size is passed in, so the caller's buffer must hold at least TIME_TOA_SIZE bytes. The
    // same pointer comes back.
    return FormatTime(hours, buffer, TIME_TOA_SIZE, withSeconds != 0);
}

double ATOTIME(const char *text)
{
    // "7:30" gives 7.5; a null pointer gives 0, which cannot be told from "0:00".
    return ParseTime(text);
}

void RANGE(double latitude1, double longitude1, double latitude2, double longitude2, double *distance,
           double *course)
{
    // Range fills references, so locals stand in for the pointers and either of them may be null.
    double d = 0;
    double c = 0;
    Range(latitude1, longitude1, latitude2, longitude2, d, c);
    if (distance != nullptr)
        *distance = d;
    if (course != nullptr)
        *course = c;
}

}
