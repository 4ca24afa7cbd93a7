// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The toolkit sets the C library to the environment's locale when the
// application starts, and a German desktop's locale writes a decimal comma.
// The numbers written through the C library (the dish reports, the
// satellite list file, the CSV cells) must keep their decimal point, so
// that files and texts read the same on every desktop. Call once after the
// application is made.
void KeepDecimalPoint();
