// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program's string table: string 1 is the name line, the others are the
// status-line hints of the commands (by command id, from the command table
// app/CommandTable.h) and of the menu popups (1000 + position). Empty for an
// id without a string.
QString LoadString(int id);

// Hints are shown with at most this many characters.
constexpr int MaxHintLength = 89;
