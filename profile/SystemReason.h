// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The system's reason for a failed file operation (an errno value) in the
// program's language: "Keine Berechtigung" for EACCES, as the German C
// library says it; a reason without a German text here comes as the C
// library gives it.
QString SystemReasonText(int errorNumber);
