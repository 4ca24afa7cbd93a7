#pragma once

#include "kosmo/KosmoArguments.h"

// The commands of kosmo; each prints its result on standard output.
void PrintList(const KosmoArguments &arguments);
void PrintSun(const KosmoArguments &arguments);
void PrintMoon(const KosmoArguments &arguments);
void PrintSatellite(const KosmoArguments &arguments);
void PrintSkew(const KosmoArguments &arguments);
void PrintOutage(const KosmoArguments &arguments);
void PrintPlanets(const KosmoArguments &arguments);
