/* SPDX-FileCopyrightText: 2026 The Ortolan developers */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* The public header is plain C: this file is compiled as C and calls the
 * engine through it. */
#include "kosmolib.h"

#include <string.h>

int KosmolibFromC(void)
{
    char buffer[TIME_TOA_SIZE];
    int16_t code = -1;
    CAL_SET_ZEITZONE(1);
    CAL_SET_TIME(ATOTIME("7:05"));
    CAL_SET_TMJ(1, 1, 1996);
    SUN_SET_BREITE(70);
    SUN_SET_TMJ(21, 6, 1996);
    SUN_CALCULATE(0);
    SUN_GET_TIME_TO_UNTER(&code);
    return strcmp(TIME_TOA(6.5, buffer, 0), "06:30") == 0 && strcmp(CAL_GET_DATE_STR(), "1.1.1996,MO") == 0 &&
           strcmp(CAL_GET_TIME_STR(), "07:05") == 0 && code == 5;
}
