// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The help calls of the whole program. The help book is a set of HTML pages
// in the folder of HelpFile (its index page), with the table "kontexte.txt"
// from context number to page and anchor; the pages are shown in the
// program's help viewer window.
enum class HelpCommand {
    Context,    // the topic of a context number (unknown numbers: the index)
    Index,      // the index page
    HelpOnHelp, // how to use the help
    Quit,       // close the help viewer
};

// False when the help book cannot be opened; nothing is shown then.
bool ShowHelp(HelpCommand command, int context = 0);

// Whether a help call succeeded during this run (the frame then closes the
// viewer when it ends).
bool HelpUsed();
