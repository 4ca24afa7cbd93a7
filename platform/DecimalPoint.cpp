// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/DecimalPoint.h"

#include <clocale>

void KeepDecimalPoint()
{
    std::setlocale(LC_NUMERIC, "C");
}
