// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Names that come from INSTALL.INI (files, subdirectories, group items) must
// stay inside the directory they are put under: a relative path without "."
// or ".." components and without empty components.
bool IsPlainRelativeName(const QString &name);

// The last component of a path written with '/' or '\'.
QString LastComponent(const QString &path);
