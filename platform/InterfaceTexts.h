// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

// The language the program's texts are shown in: English while the English
// catalogues are installed in the application, else German. Texts that the
// libraries without Qt make (the dish and planet reports) are asked for in
// this language.
InterfaceLanguage ShownLanguage();
