// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CommandHandlers.h"
#include "app/CommandTable.h"
#include "app/Commands.h"

#include <QObject>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>

// A mistake in a feature's registration: an assertion in a debug build, a
// refusal that leaves the registry as it was in a release build.
#ifdef QT_NO_DEBUG
#define EXPECT_REGISTRATION_ERROR(statement, message) EXPECT_FALSE(statement)
#else
// EXPECT_DEATH runs the statement in a child process, so the registry of the test itself stays
// unchanged. Checks after this macro therefore hold in both kinds of build.
#define EXPECT_REGISTRATION_ERROR(statement, message) EXPECT_DEATH(statement, message)
#endif

TEST(CommandHandlers, RunsTheHandlerAddedForACommand)
{
    CommandHandlers handlers;
    int calendar = 0;
    int riseList = 0;
    EXPECT_TRUE(handlers.Add(Cmd::Calendar, [&calendar] { ++calendar; }));
    EXPECT_TRUE(handlers.Add(Cmd::RiseList, [&riseList] { ++riseList; }));
    EXPECT_TRUE(handlers.Run(Cmd::Calendar));
    EXPECT_TRUE(handlers.Run(Cmd::Calendar));
    EXPECT_TRUE(handlers.Run(Cmd::RiseList));
    EXPECT_EQ(calendar, 2);
    EXPECT_EQ(riseList, 1);
    // Running a command without a handler is no error; the result just tells that nothing ran.
    EXPECT_FALSE(handlers.Run(Cmd::Sky));
    EXPECT_FALSE(handlers.Has(Cmd::Sky));
}

TEST(CommandHandlersDeathTest, UnknownIdIsAProgrammingError)
{
    // The threadsafe style starts the test program anew for the child instead of only forking,
    // which is unreliable once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CommandHandlers handlers;
    EXPECT_REGISTRATION_ERROR(handlers.Add(299, [] {}), "not in the command table");
    // Window entries have an id but no table row, so they can't be registered either.
    EXPECT_REGISTRATION_ERROR(handlers.Add(Cmd::FirstWindowEntry, [] {}), "not in the command table");
    EXPECT_FALSE(handlers.Has(299));
}

TEST(CommandHandlersDeathTest, SecondHandlerIsAProgrammingError)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CommandHandlers handlers;
    int first = 0;
    ASSERT_TRUE(handlers.Add(Cmd::Sky, [&first] { ++first; }));
    EXPECT_REGISTRATION_ERROR(handlers.Add(Cmd::Sky, [] {}), "has a handler already");
    handlers.Run(Cmd::Sky);
    EXPECT_EQ(first, 1) << "the first handler stays";
}

TEST(CommandHandlersDeathTest, RefreshClassAddedTwiceIsAProgrammingError)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    CommandHandlers handlers;
    ASSERT_TRUE(handlers.AddRefreshClass(QObject::staticMetaObject));
    EXPECT_REGISTRATION_ERROR(handlers.AddRefreshClass(QObject::staticMetaObject), "refreshed already");
}

TEST(CommandHandlers, RefreshesExactlyTheRegisteredClass)
{
    CommandHandlers handlers;
    ASSERT_TRUE(handlers.AddRefreshClass(QObject::staticMetaObject));
    QObject plain;
    // A QTimer is a QObject, yet registration counts for the exact class only; a derived class
    // needs its own entry. Null is answered with false.
    QTimer derived;
    EXPECT_TRUE(handlers.IsRefreshed(&plain));
    EXPECT_FALSE(handlers.IsRefreshed(&derived));
    EXPECT_FALSE(handlers.IsRefreshed(nullptr));
}

TEST(CommandTable, FindsEveryCommandUnderItsOwnId)
{
    std::set<int> ids;
    for (const CommandFacts &command : CommandTable()) {
        // Inserting an id a second time yields false, which exposes duplicates in the table.
        EXPECT_TRUE(ids.insert(command.Id).second) << command.Id;
        // Compares addresses: the search must return the table's own entry, so a copy with equal
        // contents would fail.
        EXPECT_EQ(FindCommand(command.Id), &command);
    }
    EXPECT_EQ(FindCommand(Cmd::FirstWindowEntry), nullptr);
    EXPECT_EQ(FindCommand(1000), nullptr);
}
