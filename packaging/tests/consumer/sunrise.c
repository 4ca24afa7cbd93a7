/* SPDX-FileCopyrightText: 2026 The Ortolan developers */
/* SPDX-License-Identifier: GPL-3.0-or-later */
/* A program of its own that computes with the installed engine: sunrise and
 * sunset in Wien (48.2 N, 16.37 E, zone 1) on 20 January 1996. */
#include <kosmolib.h>

#include <stdio.h>

int main(void)
{
    char rise[6];
    SUN_SET_BREITE(48.2);
    SUN_SET_LAENGE(-16.37);
    SUN_SET_ZEITZONE(1);
    SUN_SET_TMJ(20, 1, 1996);
    SUN_SET_TIME(0);
    SUN_CALCULATE(0);
    snprintf(rise, sizeof rise, "%s", SUN_GET_AUFGANG_STR());
    printf("Aufgang %s Untergang %s\n", rise, SUN_GET_UNTERGANG_STR());
    return 0;
}
