// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/DiskSpace.h"
#include "installer/tests/RecordingSink.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// Builds a query with a fixed answer for any path, so that the limits can be tested to the byte
// without regard to the real disk.
SpaceQuery Free(quint64 bytes)
{
    return [bytes](const QString &) { return std::optional<FileSystemSpace>({bytes, "/home"}); };
}
} // namespace

TEST(CheckDiskSpace, AnswersEachCaseWithItsMessage)
{
    InstallState state;
    state.TargetDir = "/home/beobachter/Ortolan/";
    RecordingSink sink;

    // A need of 0 means that the script gave no size; it is refused with its own message, although
    // 1000 free bytes would cover it.
    state.BytesNeeded = 0;
    EXPECT_FALSE(CheckDiskSpace(state, sink, Free(1000)));
    state.BytesNeeded = 5000;
    // An empty answer stands for a file system that could not be asked.
    EXPECT_FALSE(CheckDiskSpace(state, sink, [](const QString &) { return std::optional<FileSystemSpace>(); }));
    // One byte short is refused; further down exactly 5000 bytes for a need of 5000 is accepted.
    EXPECT_FALSE(CheckDiskSpace(state, sink, Free(4999)));
    EXPECT_EQ(sink.Ids, QList<int>({MsgNoSpaceGiven, MsgSpaceUnavailable, MsgNotEnoughSpace}));
    EXPECT_EQ(sink.Texts.last(), QString::fromUtf8("\"5000 Bytes werden benötigt. Auf Laufwerk /home sind jedoch nur "
                                                   "4999 Bytes verfügbar.\n\""));

    sink.Ids.clear();
    EXPECT_TRUE(CheckDiskSpace(state, sink, Free(5000)));
    // Sizes beyond 32 bits are neither cut nor wrapped.
    state.BytesNeeded = 6'000'000'000ULL;
    EXPECT_TRUE(CheckDiskSpace(state, sink, Free(8'000'000'000ULL)));
    EXPECT_TRUE(sink.Ids.isEmpty());
}

TEST(QueryFileSystem, AsksTheNearestExistingDirectory)
{
    QTemporaryDir temp;
    // Three levels of this path do not exist. The query has to climb to the temporary directory,
    // as the target usually is not there yet when space is checked.
    const std::optional<FileSystemSpace> space = QueryFileSystem(temp.path() + "/noch/nicht/da/");
    ASSERT_TRUE(space.has_value());
    EXPECT_GT(space->Available, 0u);
    // The mount point must be a leading part of the path that was asked for.
    EXPECT_TRUE(temp.path().startsWith(space->MountPoint)) << space->MountPoint.toStdString();
}
