#include "Directories.h"
#include "RecordingSink.h"
#include "TargetPath.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(ValidateTargetPath, AcceptsAbsoluteAndHomePathsOnly)
{
    struct Case
    {
        const char *typed;
        const char *target; // nullptr: refused
    };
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
        state.homeDir = "/home/beobachter/";
        RecordingSink sink;
        const bool ok = ValidateTargetPath(c.typed, state, sink);
        if (c.target != nullptr) {
            EXPECT_TRUE(ok) << c.typed;
            EXPECT_EQ(state.targetDir, c.target) << c.typed;
            EXPECT_TRUE(sink.ids.isEmpty()) << c.typed;
        } else {
            EXPECT_FALSE(ok) << c.typed;
            EXPECT_EQ(sink.ids, QList<int>({MsgInvalidPath})) << c.typed;
        }
    }
}

TEST(CreateDirectories, CreatesTargetAndLastLevelOfEachSubdirectory)
{
    QTemporaryDir temp;
    InstallState state;
    state.targetDir = temp.path() + "/Ortolan/";
    RecordingSink sink;
    ASSERT_TRUE(CreateDirectories({"hilfe/", "daten", "fehlt/tief"}, state, sink));
    EXPECT_TRUE(QDir(state.targetDir + "hilfe").exists());
    EXPECT_TRUE(QDir(state.targetDir + "daten").exists());
    EXPECT_FALSE(QDir(state.targetDir + "fehlt").exists());
    EXPECT_EQ(state.subdirectories,
              QStringList({state.targetDir + "hilfe/", state.targetDir + "daten/", state.targetDir + "fehlt/tief/"}));
    // A second run over existing directories succeeds as well.
    EXPECT_TRUE(CreateDirectories({"hilfe"}, state, sink));
    EXPECT_TRUE(sink.ids.isEmpty());
}

TEST(CreateDirectories, RefusesNamesOutsideTheTarget)
{
    QTemporaryDir temp;
    for (const char *name : {"../draussen", "/tmp/x", "a/../../b", ""}) {
        InstallState state;
        state.targetDir = temp.path() + "/Ortolan/";
        RecordingSink sink;
        EXPECT_FALSE(CreateDirectories({name}, state, sink)) << name;
        EXPECT_EQ(sink.ids, QList<int>({MsgForbiddenEntry})) << name;
    }
    EXPECT_FALSE(QDir(temp.path() + "/draussen").exists());
}
