// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// No export allocates memory: the C allocator is wrapped for this process
// and every export is called while the wrapper counts.
#include "kosmolib.h"

#include <gtest/gtest.h>

#include <cstddef>

extern "C" {
// The C library's own entry points to its allocator. The wrappers below forward to these, since a
// call to malloc from inside malloc would recurse without end.
void *__libc_malloc(std::size_t size);
void *__libc_calloc(std::size_t count, std::size_t size);
void *__libc_realloc(void *pointer, std::size_t size);
}

namespace {

// Both variables have constant initial values, so they are ready even for allocations made before
// main. Counting starts switched off to leave out start-up and the test framework.
bool counting = false;
int allocations = 0;

// Runs inside the allocator, so it must not allocate anything itself.
void Count()
{
    if (counting)
        ++allocations;
}

}

extern "C" {

// A malloc defined in the program takes the place of the C library's for the whole process,
// including calls from shared libraries. free needs no wrapper because the memory still comes from
// the C library's allocator.
void *malloc(std::size_t size)
{
    Count();
    return __libc_malloc(size);
}

void *calloc(std::size_t count, std::size_t size)
{
    Count();
    return __libc_calloc(count, size);
}

// Counts each call, even one that leaves the block where it is or makes it smaller.
void *realloc(void *pointer, std::size_t size)
{
    Count();
    return __libc_realloc(pointer, size);
}

}

namespace {

// Results are ignored, as only the calls matter. The test runs this twice, so a new export has to
// be added here to be covered. Within each group the place and moment are set before the
// calculation, and the values are read after it.
void CallEveryExport()
{
    // The buffer lives on the stack, so the arguments add no allocation of their own.
    char buffer[TIME_TOA_SIZE];
    int16_t code = 0;
    RISE_INIT(1);
    RISE_SET_LAENGE(-16.37);
    RISE_SET_BREITE(48.2);
    RISE_SET_ZEITZONE(1);
    RISE_SET_TIME(0);
    RISE_SET_TMJ(13, 1, 1996);
    RISE_SET_SYS_DATE();
    RISE_CALCULATE();
    RISE_GET_LINE();
    RISE_INC();

    SUN_SET_LAENGE(-16.37);
    SUN_SET_BREITE(48.2);
    SUN_SET_ZEITZONE(1);
    SUN_SET_TMJ(13, 1, 1996);
    SUN_SET_TIME(12);
    SUN_SET_SYS_DATE();
    SUN_SET_SYS_TIME();
    SUN_INC();
    SUN_CALCULATE(0);
    SUN_GET_RE();
    SUN_GET_DE();
    SUN_GET_AZ();
    SUN_GET_EL();
    SUN_IST_SICHTBAR();
    SUN_GET_AUFGANG();
    SUN_GET_UNTERGANG();
    SUN_GET_AUFGANG_STR();
    SUN_GET_UNTERGANG_STR();
    SUN_GET_DAYLEN();
    SUN_GET_NIGHTLENL();
    SUN_GET_SIN_H();
    SUN_GET_TIME_TO_UNTER(&code);

    MOON_SET_LAENGE(-16.37);
    MOON_SET_BREITE(48.2);
    MOON_SET_ZEITZONE(1);
    MOON_SET_TMJ(13, 1, 1996);
    MOON_SET_TIME(12);
    MOON_SET_SYS_DATE();
    MOON_SET_SYS_TIME();
    MOON_INC();
    MOON_CALCULATE();
    MOON_GET_RE();
    MOON_GET_DE();
    MOON_GET_AZ();
    MOON_GET_EL();
    MOON_IST_SICHTBAR();
    MOON_GET_AUFGANG();
    MOON_GET_UNTERGANG();
    MOON_GET_AUFGANG_STR();
    MOON_GET_UNTERGANG_STR();
    MOON_GET_TIME_TO_UNTER(&code);
    MOON_ZUNEHMEND();
    MOON_DAYS_TO_FULL();

    SAT_SET_SAT(-19.2);
    SAT_SET_LAENGE(-16.37);
    SAT_SET_BREITE(48.2);
    SAT_CALCULATE();
    SAT_GET_AZ();
    SAT_GET_EL();
    SAT_GET_HOEHE();

    STAR_SELECT(37);
    STAR_SET_LAENGE(-16.37);
    STAR_SET_BREITE(48.2);
    STAR_SET_ZEITZONE(1);
    STAR_SET_TMJ(13, 1, 1996);
    STAR_SET_TIME(22);
    STAR_SET_SYS_DATE();
    STAR_SET_SYS_TIME();
    STAR_INC();
    STAR_CALCULATE();
    STAR_GET_RE();
    STAR_GET_DE();
    STAR_GET_AZ();
    STAR_GET_EL();
    STAR_IST_SICHTBAR();

    CAL_SET_LAENGE(-16.37);
    CAL_SET_BREITE(48.2);
    CAL_SET_ZEITZONE(1);
    CAL_SET_TMJ(13, 1, 1996);
    CAL_SET_TIME(7.5);
    CAL_SET_SYS_DATE();
    CAL_SET_SYS_TIME();
    CAL_INC();
    CAL_GET_TIME();
    CAL_GET_DAY();
    CAL_GET_MONTH();
    CAL_GET_YEAR();
    CAL_GET_WEEKDAY();
    CAL_GET_WEEKDAY_STR();
    CAL_GET_DATE_STR();
    CAL_GET_TIME_STR();
    CAL_GET_JD();

    TIME_TOA(23.99999, buffer, 1);
    ATOTIME("12:30");
    double distance = 0, course = 0;
    RANGE(48.2, -16.37, 52.52, -13.4, &distance, &course);
    WEP(0);
}

}

TEST(EngineAllocation, NoExportAllocates)
{
    // The first clock read may load the zone rules of the system; that is
    // the C library's one-time set-up, not the engine's.
    CallEveryExport();
    // The window holds nothing but the engine calls. It is closed before the expectation because
    // the test framework may allocate memory itself.
    counting = true;
    CallEveryExport();
    counting = false;
    EXPECT_EQ(allocations, 0);

    // The wrapper itself counts: an allocation inside the window shows.
    void *(*volatile allocate)(std::size_t) = malloc;
    counting = true;
    // The call goes through a volatile pointer, which stops the compiler from dropping an
    // allocation whose memory is never used.
    void *probe = allocate(16);
    counting = false;
    free(probe);
    // The counter is not reset between the windows, so 1 is the sum of none from the engine and
    // one from the probe.
    EXPECT_EQ(allocations, 1);
}
