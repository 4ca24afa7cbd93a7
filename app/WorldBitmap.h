// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

// The one world picture (WORLD.BMP, the earth in the equirectangular
// projection) that every map window draws; loaded by the main frame at
// start, null when it could not be loaded.
extern QImage WorldBitmap;
