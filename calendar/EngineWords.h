// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The engine writes its fixed words in German: the weekday of a rise/set
// list line, the list's "immer ..." columns and the day panel's marks for a
// body above (" i.s ") or below (" n.s ") the horizon all day. These give
// them in the language the program's texts are shown in; every English word
// keeps the width of its German one, so the list's columns stay in place.
// German texts are returned as the engine wrote them.
namespace EngineWords
{
QString ShownListLine(const QString &line);
QString ShownTime(const QString &time);
}
