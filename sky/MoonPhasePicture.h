// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class DeviceContext;

// The number of the moon phase picture: 1000 + n while waxing (n days
// before full moon), 2000 + n while waning (n days before new moon), n at
// most 14.
int MoonPhasePicture(bool waxing, int days);

// Draws that picture (64 x 64 pixels) unscaled with its top-left corner at (x, y).
void DrawMoonPhase(DeviceContext &dc, int x, int y, bool waxing, int days);
