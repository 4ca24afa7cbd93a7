// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

#include <QString>

#include <functional>
#include <span>
#include <string_view>

// What the program is asked to do before it opens a window: "--help" and
// "--version" print a text and end; without them the program needs a
// graphical session (X11 or Wayland), or a platform chosen for the toolkit
// ("-platform" or "--platform", or QT_QPA_PLATFORM; e.g. offscreen).
enum class StartRequest { Run, Help, Version, NoDisplay };

// `arguments` without the program's name; `variable` gives the value of an
// environment variable, or null when it is not set.
StartRequest StartRequestOf(std::span<const std::string_view> arguments,
                            const std::function<const char *(const char *)> &variable);

// The text for standard output (Help, Version) or standard error
// (NoDisplay), each ending in a newline.
QString StartRequestText(StartRequest request, const QString &programName, InterfaceLanguage language);
