// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "language/InterfaceLanguage.h"

#include <QString>

// The abbreviation of a zone's time as the interface's language writes it:
// German has its own for the European zones (MEZ and MESZ for CET and
// CEST, WEZ/WESZ, OEZ/OESZ); every other abbreviation, and every one in
// English, is the database's own.
QString ShownAbbreviation(const QString &databaseAbbreviation, InterfaceLanguage language);
