// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An offset dish is cut from one side of a paraboloid: its rim is an
// ellipse, longer from top to bottom than across, and the beam leaves it
// tilted up by the offset angle from the rim's axis. Seen along the beam
// the rim is round, so the rim plane is turned by the offset angle against
// the beam: cos(offset) = width / height.
//
// Returns the offset angle in degrees from the rim's two measured
// diameters (in either order, any unit); 0 for a round rim, none (a
// negative value) when a size is not positive.
double OffsetAngle(double width, double height);

// What an inclinometer laid on the back of the dish along the rim's long
// (upright) axis reads when the beam points at `elevation`: the rim plane
// leans back from the vertical by the elevation less the offset angle.
// Degrees; positive: the dish faces up, negative: it faces down (tilted
// forward), as on a dish pointing at a low satellite.
double InclinometerReading(double elevation, double offset);
