#include "app/Standort.h"

Standort CurrentStandort;
