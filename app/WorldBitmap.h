#pragma once

#include <QImage>

// The one world picture (WORLD.BMP, the earth in the equirectangular
// projection) that every map window draws; loaded by the main frame at
// start, null when it could not be loaded.
extern QImage WorldBitmap;
