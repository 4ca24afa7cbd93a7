// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandHandlers.h"

#include "app/CommandTable.h"
#include "app/ExactClass.h"

#include <QtGlobal>

#include <algorithm>

// Keeps two registries: one handler per command id, and the classes whose windows are refreshed.
// Add accepts only ids that FindCommand knows, so a new command needs its row in the command table
// first; Run looks the handler up and calls it. The class list holds bare pointers, so each
// QMetaObject must outlive the registry, and IsRefreshed compares a window with them through
// IsExactly.
bool CommandHandlers::Add(int id, Handler handler)
{
    const bool known = FindCommand(id) != nullptr;
    Q_ASSERT_X(known, "CommandHandlers::Add", "the command is not in the command table");
    const bool free = !Handlers.contains(id);
    Q_ASSERT_X(free, "CommandHandlers::Add", "the command has a handler already");
    Q_ASSERT_X(bool(handler), "CommandHandlers::Add", "the handler is empty");
    // Tested again because the assertions above do nothing in a release build.
    if (!known || !free || !handler)
        return false;
    Handlers.insert(id, std::move(handler));
    return true;
}

bool CommandHandlers::Has(int id) const
{
    return Handlers.contains(id);
}

bool CommandHandlers::Run(int id) const
{
    const auto found = Handlers.constFind(id);
    if (found == Handlers.constEnd())
        return false;
    found.value()();
    return true;
}

bool CommandHandlers::AddRefreshClass(const QMetaObject &type)
{
    const bool free = !RefreshClasses.contains(&type);
    Q_ASSERT_X(free, "CommandHandlers::AddRefreshClass", "the class is refreshed already");
    if (!free)
        return false;
    RefreshClasses.append(&type);
    return true;
}

bool CommandHandlers::IsRefreshed(const QObject *window) const
{
    return std::any_of(RefreshClasses.begin(), RefreshClasses.end(),
                       [window](const QMetaObject *type) { return IsExactly(window, *type); });
}
