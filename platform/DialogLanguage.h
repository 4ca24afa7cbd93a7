// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Gives the toolkit's own dialogs (print, printer setup, file save, colour
// and message buttons) their German texts, from the toolkit's translation
// catalogue. Without the catalogue installed they keep their English texts.
// True when the catalogue was found.
bool InstallGermanDialogTexts(QCoreApplication &application);
