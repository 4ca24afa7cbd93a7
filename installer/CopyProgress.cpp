// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/CopyProgress.h"

#include <limits>

int ProgressPercent(quint64 copied, quint64 needed)
{
    // Below 100, needed / 100 is 0 and the division that follows would be by zero.
    if (needed < 100)
        return 100;
    // 250 needed makes 2 bytes per percent, so 250 copied gives 125.
    const quint64 percent = copied / (needed / 100);
    return percent > static_cast<quint64>(std::numeric_limits<int>::max()) ? std::numeric_limits<int>::max()
                                                                           : static_cast<int>(percent);
}
