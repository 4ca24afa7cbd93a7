#pragma once

#include "InstallMessages.h"
#include "InstallState.h"

#include <QStringList>

// Creates state.targetDir and each subdirectory of `directories` inside it
// (only the last level of each path; an existing directory is fine) and
// keeps the subdirectory paths in state.subdirectories. Fails only on a
// name that would lie outside the target (message 300).
bool CreateDirectories(const QStringList &directories, InstallState &state, MessageSink &messages);
