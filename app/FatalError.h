// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Failures the program cannot handle where they happen: the box
// "<text>. Weiter?" asks whether to go on; No ends the program at once with
// the code as exit code, without saving anything.
enum FatalErrorCode {
    ErrorWindowNotCreated = -1,
    ErrorOutOfMemory = -2,
    ErrorClientNotCreated = -3,
    ErrorInvalidChild = -4,
    ErrorMainWindowNotCreated = -5,
    ErrorWorldMapNotLoaded = -6,
};

// The text of a code (empty for a code the program does not know).
QString FatalErrorText(int code);

// Returns when the user chooses to go on. The files the failure concerns
// are named below the question, one a line.
void ReportFatalError(int code, const QStringList &files = {});
