/* SPDX-FileCopyrightText: 2026 The Ortolan developers */
/* SPDX-License-Identifier: LGPL-2.1-or-later */
/*
 * kosmolib.h - the public interface of the astronomy engine KOSMOLIB.
 *
 * The engine holds one instance per family (CAL, SUN, MOON, STAR, SAT, RISE)
 * in static data; no export takes a handle. A computation always runs in the
 * same order: place (X_SET_LAENGE, X_SET_BREITE), zone (X_SET_ZEITZONE), then
 * the moment (X_SET_TIME, X_SET_TMJ or the SYS forms), then X_CALCULATE, then
 * the reads; X_INC steps one day. The families are independent copies of place
 * and moment: setting SUN does not change MOON.
 *
 * Units and signs everywhere:
 *   longitude   degrees, positive WEST of Greenwich
 *   latitude    degrees, positive north, -90..+90
 *   zone        hours, positive EAST (local time minus universal time),
 *               summer-time hour included by the caller; it takes effect
 *               only at the next date or time setter
 *   time        local decimal hours (12.5 = 12:30)
 *   date        day, month, year; Gregorian from 15 Oct 1582, Julian before
 *   azimuth     degrees from north through east, 0..360 (SAT: from south,
 *               positive toward west, -180..+180)
 *   elevation   degrees above the mathematical horizon, no refraction
 *
 * Nothing is checked and no export reports an error: the caller keeps to the
 * ranges given here. Texts are zero-terminated (Windows-1252) and live in
 * buffers of the library until the next call that writes the same buffer;
 * the caller copies what it keeps. Nothing is allocated. Not reentrant.
 *
 * Results that a calculation does not produce keep their previous value
 * (0 after load); rise/set times are meaningful only when the matching text
 * shows a time or X_GET_TIME_TO_UNTER says so.
 */
#ifndef KOSMOLIB_H
#define KOSMOLIB_H

#include <stdint.h>

#if defined(KOSMOLIB_BUILD)
#define KOSMOLIB_API __attribute__((visibility("default")))
#else
#define KOSMOLIB_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Library ----------------------------------------------------------- */

/* Library exit hook (ordinal 1). Argument ignored; returns 1, does nothing. */
KOSMOLIB_API int16_t WEP(int16_t exitType);

/* ---- RISE: rise/set list, one text line per day ------------------------- */

/* Re-creates the list instance for twilight kind 0..3 (0 sunrise, 1 civil,
 * 2 nautical, 3 astronomical; other kinds count as 0); place, zone, date and
 * time return to 0 and the line is empty. */
KOSMOLIB_API void RISE_INIT(unsigned char kind);
/* Longitude in degrees, west positive. */
KOSMOLIB_API void RISE_SET_LAENGE(double longitude);
/* Latitude in degrees, north positive, -90..+90. */
KOSMOLIB_API void RISE_SET_BREITE(double latitude);
/* Zone in hours, east positive; used from the next date or time setter on. */
KOSMOLIB_API void RISE_SET_ZEITZONE(double zone);
/* Date; recomputes the moment from date, stored time and stored zone. */
KOSMOLIB_API void RISE_SET_TMJ(int16_t day, int16_t month, int16_t year);
/* Local time of day in hours; recomputes the moment. */
KOSMOLIB_API void RISE_SET_TIME(double hours);
/* Takes the date from the computer's local clock; keeps the time of day. */
KOSMOLIB_API void RISE_SET_SYS_DATE(void);
/* Builds the line of the moment's date: date, weekday, moon rising and
 * setting with phase mark, sun rising and setting, twilight crossings. */
KOSMOLIB_API void RISE_CALCULATE(void);
/* The last built line (at most 74 characters; empty after RISE_INIT). */
KOSMOLIB_API const char *RISE_GET_LINE(void);
/* Next date, same local clock time. */
KOSMOLIB_API void RISE_INC(void);

/* ---- SUN --------------------------------------------------------------- */

/* Place and moment of the SUN instance, as for RISE. */
KOSMOLIB_API void SUN_SET_LAENGE(double longitude);
KOSMOLIB_API void SUN_SET_BREITE(double latitude);
KOSMOLIB_API void SUN_SET_ZEITZONE(double zone);
KOSMOLIB_API void SUN_SET_TMJ(int16_t day, int16_t month, int16_t year);
KOSMOLIB_API void SUN_SET_TIME(double hours);
KOSMOLIB_API void SUN_SET_SYS_DATE(void);
/* Takes hour, minute and second of the local clock; keeps the date. */
KOSMOLIB_API void SUN_SET_SYS_TIME(void);
/* Next date, same local clock time; calculate again before reading. */
KOSMOLIB_API void SUN_INC(void);
/* Kind 0..3: threshold altitude -50' (rising/setting), -6, -12 or -18
 * degrees (other kinds count as 0). Computes position, horizontal
 * coordinates, the rise/set scan of the local day (which also brings a zone
 * set since the last date or time setter into effect) and day and night
 * length; replaces all results that it produces, the rest stays. */
KOSMOLIB_API void SUN_CALCULATE(int16_t kind);
/* Right ascension, hours 0..24. */
KOSMOLIB_API double SUN_GET_RE(void);
/* Declination, degrees. */
KOSMOLIB_API double SUN_GET_DE(void);
/* Azimuth, degrees from north through east, 0..360. */
KOSMOLIB_API double SUN_GET_AZ(void);
/* Elevation, degrees, geometric. */
KOSMOLIB_API double SUN_GET_EL(void);
/* 1 when the sun is above the last kind's threshold at the moment, else 0. */
KOSMOLIB_API int16_t SUN_IST_SICHTBAR(void);
/* Local hour of the upward crossing; previous value when none was found. */
KOSMOLIB_API double SUN_GET_AUFGANG(void);
/* Local hour of the downward crossing; previous value when none was found. */
KOSMOLIB_API double SUN_GET_UNTERGANG(void);
/* "hh:mm", " i.s " (up all day), " n.s " (down all day) or " --- " (no
 * rising that day). Shared rise-text buffer with MOON_GET_AUFGANG_STR. */
KOSMOLIB_API const char *SUN_GET_AUFGANG_STR(void);
/* As SUN_GET_AUFGANG_STR for the setting; buffer shared with MOON. */
KOSMOLIB_API const char *SUN_GET_UNTERGANG_STR(void);
/* Day length in hours 0..24 for the last kind. */
KOSMOLIB_API double SUN_GET_DAYLEN(void);
/* Night length in hours, 24 minus the day length. */
KOSMOLIB_API double SUN_GET_NIGHTLENL(void);
/* Sine of the altitude minus sine of the last kind's threshold. */
KOSMOLIB_API double SUN_GET_SIN_H(void);
/* Writes a code to *code: 0 nothing to say, 1 hours until setting, 2 since
 * rising, 3 until rising, 4 since setting, 5 up all day, 6 down all day.
 * Returns those hours for codes 1..4, else 0. */
KOSMOLIB_API double SUN_GET_TIME_TO_UNTER(int16_t *code);

/* ---- MOON -------------------------------------------------------------- */

/* Place and moment of the MOON instance, as for RISE. */
KOSMOLIB_API void MOON_SET_LAENGE(double longitude);
KOSMOLIB_API void MOON_SET_BREITE(double latitude);
KOSMOLIB_API void MOON_SET_ZEITZONE(double zone);
KOSMOLIB_API void MOON_SET_TMJ(int16_t day, int16_t month, int16_t year);
KOSMOLIB_API void MOON_SET_TIME(double hours);
KOSMOLIB_API void MOON_SET_SYS_DATE(void);
KOSMOLIB_API void MOON_SET_SYS_TIME(void);
KOSMOLIB_API void MOON_INC(void);
/* Position, horizontal coordinates, rise/set scan (threshold +8 arc
 * minutes, geocentric) and the phase state of the moment's date. */
KOSMOLIB_API void MOON_CALCULATE(void);
/* Right ascension (hours 0..24), declination (degrees), azimuth (degrees
 * from north, 0..360), elevation (degrees). */
KOSMOLIB_API double MOON_GET_RE(void);
KOSMOLIB_API double MOON_GET_DE(void);
KOSMOLIB_API double MOON_GET_AZ(void);
KOSMOLIB_API double MOON_GET_EL(void);
/* 1 when the moon is above +8 arc minutes at the moment, else 0. */
KOSMOLIB_API int16_t MOON_IST_SICHTBAR(void);
/* Local hours of rising and setting; previous value when none was found. */
KOSMOLIB_API double MOON_GET_AUFGANG(void);
KOSMOLIB_API double MOON_GET_UNTERGANG(void);
/* Texts as for the sun, in the same shared rise-text and set-text buffers. */
KOSMOLIB_API const char *MOON_GET_AUFGANG_STR(void);
KOSMOLIB_API const char *MOON_GET_UNTERGANG_STR(void);
/* Codes and hours as SUN_GET_TIME_TO_UNTER. */
KOSMOLIB_API double MOON_GET_TIME_TO_UNTER(int16_t *code);
/* 1 while the moon waxes, 0 while it wanes. */
KOSMOLIB_API int16_t MOON_ZUNEHMEND(void);
/* Whole days 0..15 to the next full moon (waxing) or new moon (waning);
 * 0 = on the moment's date. */
KOSMOLIB_API int16_t MOON_DAYS_TO_FULL(void);

/* ---- SAT: geostationary satellite (no time, own place record) ---------- */

/* Orbital longitude of the satellite, degrees, west positive. */
KOSMOLIB_API void SAT_SET_SAT(double satelliteLongitude);
/* Observer longitude, degrees, west positive. */
KOSMOLIB_API void SAT_SET_LAENGE(double longitude);
/* Observer latitude, degrees, north positive. */
KOSMOLIB_API void SAT_SET_BREITE(double latitude);
/* Direction, elevation and distance for the three inputs. */
KOSMOLIB_API void SAT_CALCULATE(void);
/* Azimuth in degrees from SOUTH, positive toward west, in (-180, +180]
 * (add 180 for an azimuth from north); 90 straight above or below the
 * observer. */
KOSMOLIB_API double SAT_GET_AZ(void);
/* Elevation in degrees, -90..+90 (90 in the zenith, -90 in the nadir). */
KOSMOLIB_API double SAT_GET_EL(void);
/* Straight-line distance observer to satellite, km. */
KOSMOLIB_API double SAT_GET_HOEHE(void);

/* ---- STAR: the 125 rows of the built-in star catalogue ------------------ */

/* Selects catalogue row 0..124 (124: the point RA 0, Dec 0); no computation. */
KOSMOLIB_API void STAR_SELECT(int16_t index);
/* Place and moment of the STAR instance, as for RISE. */
KOSMOLIB_API void STAR_SET_LAENGE(double longitude);
KOSMOLIB_API void STAR_SET_BREITE(double latitude);
KOSMOLIB_API void STAR_SET_ZEITZONE(double zone);
KOSMOLIB_API void STAR_SET_TMJ(int16_t day, int16_t month, int16_t year);
KOSMOLIB_API void STAR_SET_TIME(double hours);
KOSMOLIB_API void STAR_SET_SYS_DATE(void);
KOSMOLIB_API void STAR_SET_SYS_TIME(void);
KOSMOLIB_API void STAR_INC(void);
/* Horizontal coordinates of the selected star; no rise/set search. */
KOSMOLIB_API void STAR_CALCULATE(void);
/* Right ascension (hours), declination, azimuth (from north), elevation. */
KOSMOLIB_API double STAR_GET_RE(void);
KOSMOLIB_API double STAR_GET_DE(void);
KOSMOLIB_API double STAR_GET_AZ(void);
KOSMOLIB_API double STAR_GET_EL(void);
/* 1 when the elevation is above 0, else 0. */
KOSMOLIB_API int16_t STAR_IST_SICHTBAR(void);

/* ---- CAL: calendar and clock (reads compute on demand) ------------------ */

/* Place and moment of the CAL instance, as for RISE. */
KOSMOLIB_API void CAL_SET_LAENGE(double longitude);
KOSMOLIB_API void CAL_SET_BREITE(double latitude);
KOSMOLIB_API void CAL_SET_ZEITZONE(double zone);
KOSMOLIB_API void CAL_SET_TMJ(int16_t day, int16_t month, int16_t year);
KOSMOLIB_API void CAL_SET_TIME(double hours);
KOSMOLIB_API void CAL_SET_SYS_DATE(void);
KOSMOLIB_API void CAL_SET_SYS_TIME(void);
KOSMOLIB_API void CAL_INC(void);
/* Local time of day in hours, recomputed from the moment. */
KOSMOLIB_API double CAL_GET_TIME(void);
/* Day, month, year of the moment (impossible dates come back normalised;
 * after load 17.11.1858). */
KOSMOLIB_API int16_t CAL_GET_DAY(void);
KOSMOLIB_API int16_t CAL_GET_MONTH(void);
KOSMOLIB_API int16_t CAL_GET_YEAR(void);
/* Weekday 0 Sunday .. 6 Saturday. */
KOSMOLIB_API int16_t CAL_GET_WEEKDAY(void);
/* "SO", "MO", "DI", "MI", "DO", "FR" or "SA" (constant table). */
KOSMOLIB_API const char *CAL_GET_WEEKDAY_STR(void);
/* "d.m.yyyy,WD" without leading zeros, e.g. "1.1.1996,MO" (15-char buffer). */
KOSMOLIB_API const char *CAL_GET_DATE_STR(void);
/* Time of day as "hh:mm" (10-char buffer). */
KOSMOLIB_API const char *CAL_GET_TIME_STR(void);
/* Julian date of the moment in universal time. */
KOSMOLIB_API double CAL_GET_JD(void);

/* ---- Free functions ---------------------------------------------------- */

/* Bytes of the longest text TIME_TOA writes, its terminating zero included:
 * a time within a day (-24 < hours < 24) takes at most 7 bytes, 10 with
 * seconds ("00:-15", "00:00:-36"); more hours take more digits, up to a
 * sign and 16 digits, which every larger amount of hours is shown as. */
#define TIME_TOA_SIZE 24

/* Writes hours as "hh:mm" (withSeconds 0) or "hh:mm:ss" into buffer and
 * returns it; truncates, never rounds (23.99999 gives 23:59:59); a negative
 * value carries its sign on the first non-zero part (-0.25 gives 00:-15).
 * Hours that are not finite give "--:--" ("--:--:--" with seconds). buffer
 * holds TIME_TOA_SIZE bytes. */
KOSMOLIB_API char *TIME_TOA(double hours, char *buffer, int16_t withSeconds);
/* Hours from "digits, one separator, digits" (at most 3 digits each):
 * "12:30" and "12.30" give 12.5, ":45" 0.75; signs are not recognised. */
KOSMOLIB_API double ATOTIME(const char *text);
/* Great-circle distance (km, 1.85318 km per nautical mile) and initial
 * course (degrees from north through east) from place 1 to place 2;
 * longitudes west positive. Identical places give a distance of 0 within
 * rounding (under a metre) and a finite course without meaning. */
KOSMOLIB_API void RANGE(double latitude1, double longitude1, double latitude2, double longitude2,
                        double *distance, double *course);

#ifdef __cplusplus
}
#endif

#endif
