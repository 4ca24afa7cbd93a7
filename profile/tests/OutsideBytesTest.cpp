// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/OutsideFile.h"

#include "testsupport/PipeWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
// Checks the overload of ReadOutsideFile that returns an optional, using real files, links and
// pipes in a temporary directory made anew for each test. Write, Path and Name prepare the files,
// and Limit is passed to the reader as the largest size allowed.
constexpr qint64 Limit = 1000;

class OutsideFileTest : public testing::Test
{
protected:
    QString Path(const char *name) const { return dir.filePath(QString::fromLatin1(name)); }
    QByteArray Name(const char *name) const { return QFile::encodeName(Path(name)); }

    bool Write(const char *name, const QByteArray &bytes) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir dir;
};

TEST_F(OutsideFileTest, ReadsARegularFileUpToTheLimitWholeAndThroughLinks)
{
    // Exactly Limit bytes must still be read; the other test uses one byte more.
    const QByteArray full(Limit, 'x');
    ASSERT_TRUE(Write("full", full));
    ASSERT_TRUE(Write("empty", QByteArray()));
    ASSERT_EQ(::symlink(Name("full").constData(), Name("link").constData()), 0);
    EXPECT_EQ(ReadOutsideFile(Path("full"), Limit), full);
    EXPECT_EQ(ReadOutsideFile(Path("link"), Limit), full);
    // An empty file counts as read: the optional holds empty bytes, which is not the same as
    // nullopt.
    EXPECT_EQ(ReadOutsideFile(Path("empty"), Limit), QByteArray());
}

TEST_F(OutsideFileTest, RefusesWhatIsNotARegularFileOfAtMostTheLimit)
{
    ASSERT_TRUE(Write("over", QByteArray(Limit + 1, 'x')));
    ASSERT_EQ(::mkfifo(Name("pipe").constData(), 0600), 0);
    ASSERT_EQ(::symlink("/dev/zero", Name("zero").constData()), 0);
    ASSERT_EQ(::symlink(Name("nowhere").constData(), Name("dangling").constData()), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    // No file is made for "missing", and "dangling" points to a name that does not exist.
    for (const char *name : {"over", "pipe", "zero", "dangling", "folder", "missing"}) {
        SCOPED_TRACE(name);
        PipeWriter writer(Path(name), "short");
        EXPECT_EQ(ReadOutsideFile(Path(name), Limit), std::nullopt);
        // A true result here means that the reader waited on the path instead of refusing it.
        EXPECT_FALSE(writer.Finish()) << "waited for a writer";
    }
    EXPECT_EQ(ReadOutsideFile(QString(), Limit), std::nullopt);
}
}
