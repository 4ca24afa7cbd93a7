// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "profile/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks WriteFileAtomically on real files in a temporary folder of each test: what a success
// replaces and keeps, and what a failure reports and leaves alone. The content is read back
// through FileBytes and the folder is counted afterwards, so that a leftover file shows up. The
// expected reasons are the German texts of SystemReasonText, so the tests count on no other
// language being installed.
QByteArray FileBytes(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, which fails the comparisons below, as they
    // expect some content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

TEST(WriteFileAtomically, ReplacesTheFileKeepsItsPermissionsAndFollowsALink)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("liste.txt");
    ASSERT_TRUE(WriteFileAtomically(path, "alt"));
    // An unusual mode: a new file under the mask 022 would get 0644, so 0604 afterwards can only
    // come from the old file.
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0604), 0);
    // A text set beforehand shows that a success leaves the reason alone.
    QString reason = "unberührt";
    EXPECT_TRUE(WriteFileAtomically(path, "neu", &reason));
    EXPECT_EQ(reason, "unberührt");
    EXPECT_EQ(FileBytes(path), "neu");
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0604u);

    const QString link = dir.filePath("verweis.txt");
    ASSERT_TRUE(QFile::link(path, link));
    EXPECT_TRUE(WriteFileAtomically(link, "durch den Link"));
    EXPECT_EQ(FileBytes(path), "durch den Link");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // The two entries are liste.txt and the link.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System).size(), 2); // no temporary file left
}

TEST(WriteFileAtomically, AFailureSaysTheSystemsReasonAndKeepsTheOldContent)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("datei");
    ASSERT_TRUE(WriteFileAtomically(file, "bleibt"));
    ASSERT_TRUE(QDir(dir.path()).mkdir("ordner"));
    // Each case fails for a reason of its own; the third path goes through "datei", which is an
    // ordinary file.
    const struct
    {
        const char *Name;
        QString Path;
        const char *Reason;
    } cases[] = {
        {"fehlender Ordner", dir.filePath("fehlt/liste.txt"), "Datei oder Verzeichnis nicht gefunden"},
        {"Ordner statt Datei", dir.filePath("ordner"), "Ist ein Verzeichnis"},
        {"Datei als Ordner", dir.filePath("datei/liste.txt"), "Ist kein Verzeichnis"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        QString reason;
        EXPECT_FALSE(WriteFileAtomically(c.Path, "neu", &reason));
        EXPECT_EQ(reason, c.Reason);
    }
    EXPECT_EQ(FileBytes(file), "bleibt");
    // Only "datei" counts: the filter leaves out the folder "ordner".
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(WriteFileAtomically, AFolderWithoutWriteRightSaysKeineBerechtigung)
{
    // Permission bits do not hold root back, so the write would succeed.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root writes into every folder";
    QTemporaryDir dir;
    const QString folder = dir.filePath("gesperrt");
    ASSERT_TRUE(QDir(dir.path()).mkdir("gesperrt"));
    // Read and search without write: the path resolves, but no file can be created in the folder.
    ASSERT_TRUE(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    QString reason;
    EXPECT_FALSE(WriteFileAtomically(folder + "/liste.txt", "neu", &reason));
    EXPECT_EQ(reason, "Keine Berechtigung");
    // Given back before QTemporaryDir clears up, as deleting something inside a folder needs the
    // write right.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
