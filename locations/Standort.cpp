/*
 * Defines one global Standort that lives for the whole run.
 */
#include "locations/Standort.h"

Standort CurrentStandort;
