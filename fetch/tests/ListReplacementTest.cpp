// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "fetch/ListReplacement.h"

#include "testsupport/FileSizeLimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>

#include <gtest/gtest.h>

#include <csignal>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QByteArray Content(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// A failed assertion here returns from Put alone; the calling test runs on and is marked as
// failed. The file is closed when the function ends, so the bytes are on disk before Replace reads
// them.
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

// The list that is read and the list that is written are different paths here. The user's folder
// starts empty, so the backup's text can come only from the shipped list, which has to stay
// unchanged.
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

// The folder "no" is never made, so the backup has nowhere to go, and the message has to name the
// backup rather than the list.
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
    // Opening a pipe for writing normally waits for a reader, and there is none here, so Replace
    // has to refuse it before such an open or the test would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    EXPECT_FALSE(ListReplacement::Replace(pipe, "Neu\r\n", QString(), QString(), message));
    EXPECT_TRUE(message.contains(QStringLiteral("PIPE.DAT")));
}

}

namespace {

struct ListFolder
{
    // Folder has to stay the first member: List and Backup are built from it, and members are
    // initialised in the order they are declared. Its destructor removes the folder with its
    // files.
    QTemporaryDir Folder;
    QString List = Folder.filePath(QStringLiteral("SATELLIT.DAT"));
    QString Backup = Folder.filePath(QStringLiteral("SATELLIT.BAK"));

    ListFolder()
    {
        Put(List, "Alt\t-19.2\r\n");
        // The older backup differs from the list, so a backup overwritten too early shows up as
        // "Alt" where "Uralt" is expected.
        Put(Backup, "Uralt\t-28.2\r\n");
    }
    bool Replace(QString &message, const ListReplacement::StepObserver &afterStep = {}) const
    {
        return ListReplacement::Replace(List, "Neu\t-13.0\r\n", List, Backup, message, afterStep);
    }
    // The list and its backup as they were before the update.
    void ExpectUnchanged() const
    {
        EXPECT_EQ(Content(List), "Alt\t-19.2\r\n");
        EXPECT_EQ(Content(Backup), "Uralt\t-28.2\r\n");
    }
    // QDir::System adds pipes and dangling links, which QDir::Files alone leaves out. A count
    // above the expected one means that a working file was left behind.
    QStringList Files() const { return QDir(Folder.path()).entryList(QDir::Files | QDir::System); }
};

// A full disk, a read-only list or backup: the list and its backup stay
// as they were, and the message says which file and why.
TEST(ListReplacement, AFailureBeforeTheLastStepKeepsTheBackup)
{
    const struct
    {
        const char *Name;
        // An empty function selects the case with the file size limit instead of a changed file
        // mode.
        std::function<void(const ListFolder &)> Prepare;
        const char *Says;
    } cases[] = {
        {"disk full for the new list", {}, "SATELLIT.DAT\nkonnte nicht geschrieben werden (Die Datei ist zu groß)"},
        {"read-only list",
         [](const ListFolder &f) { ASSERT_EQ(::chmod(QFile::encodeName(f.List).constData(), 0444), 0); },
         "SATELLIT.DAT\nist schreibgeschützt"},
        {"read-only backup",
         [](const ListFolder &f) { ASSERT_EQ(::chmod(QFile::encodeName(f.Backup).constData(), 0444), 0); },
         "SATELLIT.BAK\nist schreibgeschützt"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // A new folder for each case, so that a mode set by one case does not reach the next.
        const ListFolder folder;
        QString message;
        if (c.Prepare) {
            c.Prepare(folder);
            EXPECT_FALSE(folder.Replace(message));
        } else {
            // The new list has 11 bytes and the limit is 4, so writing it fails before the
            // backup's turn comes.
            const FileSizeLimit full(4);
            EXPECT_FALSE(folder.Replace(message));
        }
        folder.ExpectUnchanged();
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.Says))) << message.toStdString();
        EXPECT_EQ(folder.Files().size(), 2);
    }
}

// The copy of the list in use does not fit: both stay as they were.
TEST(ListReplacement, ABackupThatDoesNotFitLeavesBothFiles)
{
    const ListFolder folder;
    // The limit of 32 lies between the two sizes: the new list with its 11 bytes fits, the 64-byte
    // copy for the backup does not. The failure therefore falls on the backup, and the message
    // must name it.
    Put(folder.List, QByteArray(64, 'A'));
    QString message;
    {
        const FileSizeLimit full(32);
        EXPECT_FALSE(folder.Replace(message));
    }
    EXPECT_EQ(Content(folder.List), QByteArray(64, 'A'));
    EXPECT_EQ(Content(folder.Backup), "Uralt\t-28.2\r\n");
    EXPECT_TRUE(message.contains(QStringLiteral("SATELLIT.BAK\nkonnte nicht geschrieben werden"))) << message.toStdString();
    EXPECT_EQ(folder.Files().size(), 2);
}

// The update killed after each of its steps: the list and the backup are
// each whole, and the list in use is in one of them.
TEST(ListReplacement, AKillBetweenTheStepsLosesNothing)
{
    using ListReplacement::Step;
    // The rows follow the order of the steps. After the two writing steps both names still hold
    // their old contents. The backup is put in place before the list, so after BackupInPlace "Alt"
    // is under both names, and "Neu" replaces it only in the last step.
    const struct
    {
        Step KilledAfter;
        const char *List;
        const char *Backup;
    } cases[] = {
        {Step::ListWritten, "Alt\t-19.2\r\n", "Uralt\t-28.2\r\n"},
        {Step::BackupWritten, "Alt\t-19.2\r\n", "Uralt\t-28.2\r\n"},
        {Step::BackupInPlace, "Alt\t-19.2\r\n", "Alt\t-19.2\r\n"},
        {Step::ListInPlace, "Neu\t-13.0\r\n", "Alt\t-19.2\r\n"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(int(c.KilledAfter));
        const ListFolder folder;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child leaves by SIGKILL or _exit, both of which skip destructors; otherwise its copy
        // of ListFolder would delete the folder the parent is about to check.
        if (child == 0) {
            QString message;
            folder.Replace(message, [&c](Step step) {
                if (step == c.KilledAfter)
                    ::raise(SIGKILL);
            });
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // Had the step never been reported, the child would have reached _exit(0) and this would
        // fail.
        EXPECT_TRUE(WIFSIGNALED(status));
        // A killed process cannot tidy up, so the contents are checked here but not the number of
        // files.
        EXPECT_EQ(Content(folder.List), c.List);
        EXPECT_EQ(Content(folder.Backup), c.Backup);
    }
}

// Two updates at once: the list and the backup are each one whole list,
// and nothing of either update is left beside them.
TEST(ListReplacement, TwoUpdatesAtOnceLeaveWholeFiles)
{
    const ListFolder folder;
    // Different letters and lengths, 3002 and 5002 bytes, make a mixed or cut file differ from
    // both lists.
    const QByteArray lists[] = {QByteArray(3000, 'a') + "\r\n", QByteArray(5000, 'b') + "\r\n"};
    pid_t children[2] = {};
    for (int i = 0; i < 2; ++i) {
        children[i] = ::fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            bool written = true;
            for (int round = 0; round < 50; ++round) {
                QString message;
                // Replace stands before the && so that it runs in every round, even after a
                // failure; one failed round keeps written false and gives exit code 1.
                written = ListReplacement::Replace(folder.List, lists[i], folder.List, folder.Backup, message) && written;
            }
            ::_exit(written ? 0 : 1);
        }
    }
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Which update finishes last is open, so either list is accepted, but the starting texts "Alt"
    // and "Uralt" are not.
    EXPECT_TRUE(Content(folder.List) == lists[0] || Content(folder.List) == lists[1]);
    EXPECT_TRUE(Content(folder.Backup) == lists[0] || Content(folder.Backup) == lists[1]);
    EXPECT_EQ(folder.Files().size(), 2) << folder.Files().join(' ').toStdString();
}

// Neither the list nor its backup is written through a link, nor is a
// link replaced, nor a dangling link's target made; in both languages.
TEST(ListReplacement, ALinkIsRefused)
{
    for (const bool english : {false, true}) {
        QTranslator catalogue;
        if (english) {
            // Without a translator the messages are German, so the first round needs no catalogue.
            ASSERT_TRUE(catalogue.load(QStringLiteral(":/translations/fetch_en.qm")));
            QCoreApplication::installTranslator(&catalogue);
        }
        const QString says = english ? QStringLiteral("is a link") : QStringLiteral("ist ein Verweis");
        for (const char *name : {"SATELLIT.DAT", "SATELLIT.BAK", "dangling"}) {
            SCOPED_TRACE(name);
            const ListFolder folder;
            const QString real = folder.Folder.filePath(QStringLiteral("real.dat"));
            Put(real, "Ziel\r\n");
            // The third case puts a link to a missing file under the list's own name. It has no
            // readable list, so Replace gets an empty path for the list in use.
            const bool dangling = QByteArray(name) == "dangling";
            const QString link = dangling ? folder.List : folder.Folder.filePath(QString::fromLatin1(name));
            // QFile::link does not overwrite an existing file, so the one made by ListFolder has
            // to go first.
            QFile::remove(link);
            ASSERT_TRUE(QFile::link(dangling ? folder.Folder.filePath(QStringLiteral("nowhere")) : real, link));
            QString message;
            EXPECT_FALSE(ListReplacement::Replace(folder.List, "Neu\r\n", dangling ? QString() : folder.List,
                                                  folder.Backup, message));
            EXPECT_TRUE(message.contains(says)) << message.toStdString();
            EXPECT_TRUE(message.contains(QFileInfo(link).fileName()));
            // The refusal must leave the link itself in place, not a plain file under its name.
            EXPECT_TRUE(QFileInfo(link).isSymLink());
            EXPECT_EQ(Content(real), "Ziel\r\n");
            EXPECT_FALSE(QFileInfo::exists(folder.Folder.filePath(QStringLiteral("nowhere"))));
            // The three are the list, the backup and real.dat, with the link counted under the
            // name it took.
            EXPECT_EQ(folder.Files().size(), 3);
        }
        QCoreApplication::removeTranslator(&catalogue);
    }
}

}
