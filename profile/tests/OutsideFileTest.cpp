// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/OutsideFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

#include <sys/stat.h>

namespace
{
// Checks the status, bytes and stamp that ReadOutsideFile reports for files, links, a pipe, a
// device and a directory, and that StampOf notices when a file is replaced or grows. The tests
// build their files in a temporary directory with WriteAll and Sparse. A failed ASSERT in these
// helpers leaves only the helper, so the test itself runs on with the failure recorded.
void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// A file of that size without writing its bytes.
void Sparse(const QString &path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));
}
} // namespace

// A pipe, a device or a file of the wrong size never blocks the reader and
// never reaches the memory.
TEST(ReadOutsideFile, ReadsOnlyARegularFileWithinTheLimit)
{
    QTemporaryDir dir;
    const auto path = [&](const char *name) { return dir.filePath(QString::fromUtf8(name)); };
    WriteAll(path("klein.ini"), "[A]\nx=1\n");
    Sparse(path("grenze.ini"), 4096);
    // One byte above the limit of 4096 used below, next to a file of exactly that size.
    Sparse(path("gross.ini"), 4097);
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.ini")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("null.ini")));
    ASSERT_TRUE(QFile::link(path("klein.ini"), path("link.ini")));
    // The target is never created, so following the link finds nothing and the result is Missing,
    // not Refused.
    ASSERT_TRUE(QFile::link(path("weg.ini"), path("dangling.ini")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner.ini")));
    struct Case
    {
        const char *Name;
        OutsideFileStatus Expected;
        // Size of the bytes after the call: "[A]\nx=1\n" has 8, and whatever was not read must
        // leave 0.
        qint64 Size;
    };
    const Case cases[] = {
        {"klein.ini", OutsideFileStatus::Read, 8},
        {"grenze.ini", OutsideFileStatus::Read, 4096},
        {"link.ini", OutsideFileStatus::Read, 8},
        {"gross.ini", OutsideFileStatus::Refused, 0},
        {"fifo.ini", OutsideFileStatus::Refused, 0},
        {"null.ini", OutsideFileStatus::Refused, 0},
        {"ordner.ini", OutsideFileStatus::Refused, 0},
        {"fehlt.ini", OutsideFileStatus::Missing, 0},
        {"dangling.ini", OutsideFileStatus::Missing, 0},
        {"fehlt/x.ini", OutsideFileStatus::Missing, 0},
    };
    for (const Case &c : cases) {
        // Starts filled, so that the size check also shows that old contents are cleared when
        // nothing is read.
        QByteArray bytes("alt");
        FileStamp stamp;
        EXPECT_EQ(ReadOutsideFile(path(c.Name), 4096, bytes, &stamp), c.Expected) << c.Name;
        EXPECT_EQ(bytes.size(), c.Size) << c.Name;
        // The stamp is compared only after a successful read; the other cases expect nothing of
        // it.
        if (c.Expected == OutsideFileStatus::Read) {
            EXPECT_EQ(stamp.Size, c.Size) << c.Name;
        }
    }
}

TEST(StampOf, ChangesWithTheFileAndNeverOpensIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.ini"));
    WriteAll(path, "[A]\n");
    bool regular = false;
    const std::optional<FileStamp> first = StampOf(path, regular);
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(regular);
    EXPECT_EQ(StampOf(path, regular), first);
    // Another file of the same size in its place, as an editor saves it.
    const QString other = dir.filePath(QStringLiteral("b.ini"));
    // Four bytes like the first file, so the size alone cannot tell the two apart.
    WriteAll(other, "[B]\n");
    ASSERT_EQ(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
    const std::optional<FileStamp> second = StampOf(path, regular);
    EXPECT_NE(second, first);
    // Opening for writing empties the existing file and fills it again, so its size goes from 4 to
    // 8 bytes under the same name.
    WriteAll(path, "[B]\nx=1\n"); // grown in place
    EXPECT_NE(StampOf(path, regular), second);

    const QString fifo = dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A pipe has a stamp too; only the regular flag tells it from a file. Opening it for reading
    // would block here, as nothing writes to it.
    EXPECT_TRUE(StampOf(fifo, regular).has_value());
    EXPECT_FALSE(regular);
    EXPECT_FALSE(StampOf(dir.filePath(QStringLiteral("fehlt")), regular).has_value());
}
