// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class DeviceContext;

// The compass dial of an antenna's direction, centred on (x, y) with
// radius r: a tick every degree, the longer ones labelled with their
// distance in degrees from the top (0 at the top, 90 at both sides, 180 at
// the bottom), the words "Süd" at the top, "West" right, "Nord" at the
// bottom and "Ost" left, and a red needle at `value`, the direction from
// north through east plus 180 (up for a satellite due south). Leaves the
// pen, brush and font of `dc` as it found them.
void DirectionDial(DeviceContext &dc, int x, int y, int r, double value);
