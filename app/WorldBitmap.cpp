#include "app/WorldBitmap.h"

QImage WorldBitmap;
