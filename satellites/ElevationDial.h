// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class DeviceContext;

// The quarter dial of an antenna's elevation, centred on (x, y) with
// radius r: the quarter circle from the right end up to the top with its
// two radii, a tick every degree, the longer ones labelled 80 ... 10 from
// the top downward, and a red needle at `value` degrees (flat below 1°,
// straight up at 91°). Leaves the pen and font of `dc` as it found them.
void ElevationDial(DeviceContext &dc, int x, int y, int r, double value);
