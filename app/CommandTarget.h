// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window that takes part in the command routing: the main frame offers a
// menu, accelerator or speedbar command to the active MDI child first and
// handles it itself only when the child answers false.
class CommandTarget
{
public:
    virtual ~CommandTarget() = default;
    virtual bool HandleCommand(int id) = 0;
};
