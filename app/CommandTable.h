// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <span>

// When a command's menu item and speedbar button are enabled; the frame
// sets the rules other than Always whenever the event queue runs empty.
enum class CommandEnabling { Always, NeedsChild, NeedsWorldMap };

// What the program knows of one command (app/Commands.h) besides its place
// in the menu and on the speedbar, which are resources of their own.
struct CommandFacts
{
    int Id;
    const char *Hint; // the status-line hint (German, in context "CommandTable"); empty for none
    bool HasHelpTopic;    // F1 in help mode opens the help book at context Id
    CommandEnabling Enabling;
};

// Every command of the menu, the accelerators and the speedbar, and the
// ones the program sends itself, in menu order.
std::span<const CommandFacts> CommandTable();

// The facts of command `id`; null for an id not in the table.
const CommandFacts *FindCommand(int id);

// The hint of `facts` as a string.
QString HintText(const CommandFacts &facts);
