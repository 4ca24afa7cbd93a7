// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installer/InstallMessages.h"
#include "installer/InstallState.h"

#include <QStringList>

// Creates state.TargetDir and each subdirectory of `directories` inside it
// (only the last level of each path; an existing directory is fine) and
// keeps the subdirectory paths in state.Subdirectories. Fails only on a
// name that would lie outside the target (message 300) and on a level of a
// subdirectory that is a symbolic link (message 320). Without a target
// (an invalid path) nothing is made; the names are still checked.
bool CreateDirectories(const QStringList &directories, InstallState &state, MessageSink &messages);
