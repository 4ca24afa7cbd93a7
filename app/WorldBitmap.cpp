#include "WorldBitmap.h"

QImage WorldBitmap;
