// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "installer/InstallMessages.h"
#include "installer/InstallState.h"

// The target directory typed in the dialog (at most 78 characters): an
// absolute path, or one starting with "~/" for the home directory. On
// success state.TargetDir holds it with one trailing '/'; otherwise it is
// emptied and message 130 is shown.
bool ValidateTargetPath(const QString &text, InstallState &state, MessageSink &messages);

// The folder that is to hold state.TargetDir exists (only the last level of
// the path is created); otherwise message 350 names it.
bool CheckTargetParent(const InstallState &state, MessageSink &messages);
