// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/Directories.h"
#include "installer/tests/RecordingSink.h"
#include "installer/TargetPath.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ValidateTargetPath, AcceptsAbsoluteAndHomePathsOnly)
{
    struct Case
    {
        const char *Typed;
        const char *Target; // nullptr: refused
    };
    // An accepted path is trimmed, freed of doubled slashes and "." parts, and ends in exactly one
    // slash, which leaves "/" as it is. "~" means the user's own home and works alone or before a
    // slash; "~beobachter/x" names a user and is refused.
    const Case cases[] = {
        {"/opt/Ortolan", "/opt/Ortolan/"},
        {"/opt/Ortolan/", "/opt/Ortolan/"},
        {"  /opt//Ortolan/./ ", "/opt/Ortolan/"},
        {"~/Ortolan", "/home/beobachter/Ortolan/"},
        {"~", "/home/beobachter/"},
        {"/", "/"},
        {"Ortolan", nullptr},
        {"", nullptr},
        {"~beobachter/x", nullptr},
        {"C:\\ORTOLAN", nullptr},
    };
    for (const Case &c : cases) {
        InstallState state;
        // Ends in a slash already, so "~/Ortolan" must not give a doubled one.
        state.HomeDir = "/home/beobachter/";
        RecordingSink sink;
        const bool ok = ValidateTargetPath(c.Typed, state, sink);
        if (c.Target != nullptr) {
            EXPECT_TRUE(ok) << c.Typed;
            EXPECT_EQ(state.TargetDir, c.Target) << c.Typed;
            EXPECT_TRUE(sink.Ids.isEmpty()) << c.Typed;
        } else {
            EXPECT_FALSE(ok) << c.Typed;
            EXPECT_EQ(sink.Ids, QList<int>({MsgInvalidPath})) << c.Typed;
        }
    }
}

TEST(CreateDirectories, CreatesTargetAndLastLevelOfEachSubdirectory)
{
    QTemporaryDir temp;
    InstallState state;
    state.TargetDir = temp.path() + "/Ortolan/";
    RecordingSink sink;
    // "fehlt/tief" lies two levels down and "fehlt" is not there. Just the last level of an entry
    // is made, so this one makes nothing, yet the call succeeds.
    ASSERT_TRUE(CreateDirectories({"hilfe/", "daten", "fehlt/tief"}, state, sink));
    EXPECT_TRUE(QDir(state.TargetDir + "hilfe").exists());
    EXPECT_TRUE(QDir(state.TargetDir + "daten").exists());
    EXPECT_FALSE(QDir(state.TargetDir + "fehlt").exists());
    // The list keeps the order of the entries and holds fehlt/tief/ although it was not made. Each
    // path gets one closing slash, whether the entry had one ("hilfe/") or not ("daten").
    EXPECT_EQ(state.Subdirectories,
              QStringList({state.TargetDir + "hilfe/", state.TargetDir + "daten/", state.TargetDir + "fehlt/tief/"}));
    // A second run over existing directories succeeds as well.
    EXPECT_TRUE(CreateDirectories({"hilfe"}, state, sink));
    EXPECT_TRUE(sink.Ids.isEmpty());
}

TEST(CreateDirectories, RefusesNamesOutsideTheTarget)
{
    QTemporaryDir temp;
    // "a/../../b" begins inside the target but climbs out of it: a, back to the target, then the
    // folder above. An empty name is refused as well.
    for (const char *name : {"../draussen", "/tmp/x", "a/../../b", ""}) {
        InstallState state;
        state.TargetDir = temp.path() + "/Ortolan/";
        RecordingSink sink;
        EXPECT_FALSE(CreateDirectories({name}, state, sink)) << name;
        EXPECT_EQ(sink.Ids, QList<int>({MsgForbiddenEntry})) << name;
    }
    // "../draussen" seen from temp/Ortolan/ would have landed here.
    EXPECT_FALSE(QDir(temp.path() + "/draussen").exists());
}

// Only the last level of the target is made: a missing folder above it is
// named at once, before anything is made or copied.
TEST(CheckTargetParent, NamesTheMissingFolder)
{
    QTemporaryDir temp;
    struct Case
    {
        const char *Name;
        QString Target;
        const char *Missing; // nullptr: the folder is there
    };
    // The folder directly above the target is what counts, so a target that exists already passes,
    // and so does the root.
    const Case cases[] = {
        {"last level new", temp.path() + "/Ortolan/", nullptr},
        {"target there already", temp.path() + "/", nullptr},
        {"root", "/", nullptr},
        {"folder above missing", temp.path() + "/fehlt/Ortolan/", "/fehlt"},
        {"two levels missing", temp.path() + "/a/b/Ortolan/", "/a/b"},
    };
    for (const Case &c : cases) {
        InstallState state;
        state.TargetDir = c.Target;
        RecordingSink sink;
        EXPECT_EQ(CheckTargetParent(state, sink), c.Missing == nullptr) << c.Name;
        if (c.Missing != nullptr) {
            EXPECT_EQ(sink.Ids, QList<int>({MsgMissingFolder})) << c.Name;
            // The line breaks on both sides pin the whole path: with two levels missing the
            // message names /a/b, the folder the target would go into, and a line with just /a
            // would not match.
            EXPECT_TRUE(sink.Texts.last().contains("\n" + temp.path() + c.Missing + "\n")) << c.Name;
        } else {
            EXPECT_TRUE(sink.Ids.isEmpty()) << c.Name;
        }
    }
}
