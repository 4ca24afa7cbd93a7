// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/ListReplacement.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray Content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

void Put(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

TEST(ListReplacement, KeepsThePreviousListAsBackup)
{
    QTemporaryDir folder;
    const QString list = folder.filePath(QStringLiteral("SATELLIT.DAT"));
    const QString backup = folder.filePath(QStringLiteral("SATELLIT.BAK"));
    Put(list, "Alt\t-19.2\r\n");
    QString message;
    ASSERT_TRUE(ListReplacement::Replace(list, "Neu\t-13.0\r\n", list, backup, message));
    EXPECT_EQ(Content(list), "Neu\t-13.0\r\n");
    EXPECT_EQ(Content(backup), "Alt\t-19.2\r\n");
}

TEST(ListReplacement, BacksUpTheShippedListIntoTheUsersFolder)
{
    QTemporaryDir shipped, user;
    const QString read = shipped.filePath(QStringLiteral("SATELLIT.DAT"));
    Put(read, "Alt\t-19.2\r\n");
    QString message;
    ASSERT_TRUE(ListReplacement::Replace(user.filePath(QStringLiteral("SATELLIT.DAT")), "Neu\t-13.0\r\n", read,
                                        user.filePath(QStringLiteral("SATELLIT.BAK")), message));
    EXPECT_EQ(Content(read), "Alt\t-19.2\r\n");
    EXPECT_EQ(Content(user.filePath(QStringLiteral("SATELLIT.BAK"))), "Alt\t-19.2\r\n");
}

TEST(ListReplacement, AFailureLeavesTheListAsItWas)
{
    QTemporaryDir folder;
    const QString list = folder.filePath(QStringLiteral("SATELLIT.DAT"));
    Put(list, "Alt\t-19.2\r\n");
    QString message;
    // The backup cannot be written: the list is not touched either.
    EXPECT_FALSE(ListReplacement::Replace(list, "Neu\r\n", list, folder.filePath(QStringLiteral("no/SATELLIT.BAK")),
                                         message));
    EXPECT_EQ(Content(list), "Alt\t-19.2\r\n");
    EXPECT_TRUE(message.contains(QStringLiteral("SATELLIT.BAK")));
    // A pipe under the list's name is no list to replace.
    const QString pipe = folder.filePath(QStringLiteral("PIPE.DAT"));
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_FALSE(ListReplacement::Replace(pipe, "Neu\r\n", QString(), QString(), message));
    EXPECT_TRUE(message.contains(QStringLiteral("PIPE.DAT")));
}

}

namespace {

// A list reached through a link is written as every file of the program
// is: the file the link names is replaced, the link stays a link.
TEST(ListReplacement, AListBehindALinkIsReplacedWhereTheLinkPoints)
{
    QTemporaryDir folder;
    const QString real = folder.filePath(QStringLiteral("real.dat"));
    const QString link = folder.filePath(QStringLiteral("SATELLIT.DAT"));
    Put(real, "Alt\t-19.2\r\n");
    ASSERT_TRUE(QFile::link(real, link));
    QString message;
    ASSERT_TRUE(ListReplacement::Replace(link, "Neu\t-13.0\r\n", link, folder.filePath(QStringLiteral("SATELLIT.BAK")),
                                         message));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(Content(real), "Neu\t-13.0\r\n");
    EXPECT_EQ(Content(folder.filePath(QStringLiteral("SATELLIT.BAK"))), "Alt\t-19.2\r\n");
}

}
