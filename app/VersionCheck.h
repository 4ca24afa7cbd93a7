// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The program needs a Qt run-time at least as new as the one it was built
// against. `runTimeVersion` is a "major.minor.patch" text.
bool RunTimeVersionSufficient(const QString &runTimeVersion, const QString &builtForVersion);

// Checks the running Qt (or the version given); when it is too old shows the
// box "Dieses Programm benötigt Qt ab Version %s" and answers false (the
// program then ends with 0).
bool CheckPlatformVersion();
bool CheckPlatformVersion(const QString &runTimeVersion);
