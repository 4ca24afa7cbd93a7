// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QMap>

#include <functional>

class QObject;
struct QMetaObject;

// The commands and window classes that the program's features add to the
// frame. Each feature folder fills it in its one registration function
// (e.g. RegisterLocationCommands), which app/main.cpp calls once before the
// event loop runs. The frame offers a command to the active child first,
// then runs the handler added here, then its own commands.
//
// A mistake in a registration is a programming error: a debug build stops
// on an assertion, a release build leaves the registry as it was and the
// call answers false.
class CommandHandlers
{
public:
    using Handler = std::function<void()>;

    // Adds the handler of command `id`. Refused: an id that is not in the
    // command table (app/CommandTable.h), an id that has a handler already,
    // an empty handler.
    bool Add(int id, Handler handler);
    bool Has(int id) const;
    // Runs the handler of `id`; false when it has none.
    bool Run(int id) const;

    // Open windows of exactly this class get Refresh() from the frame's
    // 30-second timer. Refused: a class added before.
    bool AddRefreshClass(const QMetaObject &type);
    bool IsRefreshed(const QObject *window) const;

private:
    QMap<int, Handler> Handlers;
    QList<const QMetaObject *> RefreshClasses;
};
