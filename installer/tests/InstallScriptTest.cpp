// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/InstallScript.h"
#include "installer/tests/GzipFixture.h"
#include "installer/tests/RecordingSink.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

TEST(ProfileFile, NamesIgnoreCaseAndTheFirstEntryWins)
{
    // Spaces around the value and the quotes around the path are not part of what Value returns.
    // The second [anwendung] equals the first but for case, so its Font stays unseen.
    const ProfileFile profile = ProfileFile::FromBytes("; comment\r\n[Anwendung]\r\nName = Ortolan \r\nNAME=second\r\n"
                  "Pfad=\"/opt/x\"\r\n[anwendung]\r\nFont=ignored\r\n[Dateien]\r\na=1\r\nb=2\r\nA=3\r\n");
    EXPECT_EQ(profile.Value("ANWENDUNG", "name"), "Ortolan");
    EXPECT_EQ(profile.Value("Anwendung", "Pfad"), "/opt/x");
    EXPECT_FALSE(profile.Contains("Anwendung", "Font"));
    EXPECT_EQ(profile.Value("Anwendung", "Font", "Arial"), "Arial");
    const QList<ProfileFile::Entry> files = profile.Entries("dateien");
    // A=3 repeats the key a, so two entries are left, in file order and with the first spelling
    // and value.
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].Key, "a");
    EXPECT_EQ(files[0].Value, "1");
    EXPECT_EQ(files[1].Key, "b");
}

TEST(InstallScript, ReadsWindows1252AndKeepsDefaults)
{
    // F6, DF and E4 are ö, ß and ä in Windows-1252. The literal is split after \xDF because the
    // following e would otherwise be read as another hex digit.
    const ProfileFile profile = ProfileFile::FromBytes(QByteArray("[Anwendung]\nName=") + QByteArray(100, 'N')
                  + "\nPlattenBedarf=123456abc\nGr\xF6\xDF" "e=72\nGruppenName=Sternw\xE4rter\n"
                    "[Verzeichnisse]\n1=hilfe\n2=daten\n4=nie\n[GruppenDateien]\nortolanx=Ortolan\n");
    const InstallScript script = InstallScript::FromProfile(profile);
    // The 100 letters are cut to 79.
    EXPECT_EQ(script.Name.size(), 79);
    // The leading digits count and the "abc" behind them is dropped.
    EXPECT_EQ(script.BytesNeeded, 123456u);
    EXPECT_EQ(script.FontSize, 72);
    EXPECT_EQ(script.Font, "Arial");
    EXPECT_EQ(script.GroupName, QString::fromUtf8("Sternwärter"));
    // The folders are read by number from 1 up to the first gap: 3 is missing, so 4=nie is not
    // taken.
    EXPECT_EQ(script.Directories, QStringList({"hilfe", "daten"}));
    ASSERT_EQ(script.GroupFiles.size(), 1);
    EXPECT_EQ(script.GroupFiles[0].Value, "Ortolan");

    const ProfileFile empty = ProfileFile::FromBytes("[Anwendung]\nName=x\n");
    EXPECT_EQ(InstallScript::FromProfile(empty).BytesNeeded, 0u);
    // 60 is the height used when the script gives none.
    EXPECT_EQ(InstallScript::FromProfile(empty).FontSize, 60);
}

TEST(InstallScript, LoadsFromTheInstallersDirectoryOrShowsMessage100)
{
    QTemporaryDir temp;
    RecordingSink sink;
    EXPECT_FALSE(InstallScript::Load(temp.path(), sink).has_value());
    EXPECT_EQ(sink.Ids, QList<int>({MsgNoScript}));
    EXPECT_EQ(sink.Texts.first(), "INSTALL.INI nicht vorhanden. Installation wird abgebrochen!");

    ASSERT_TRUE(WriteBytes(temp.path() + "/INSTALL.INI", "[Anwendung]\nName=Ortolan\n"));
    const std::optional<InstallScript> script = InstallScript::Load(temp.path(), sink);
    ASSERT_TRUE(script.has_value());
    EXPECT_EQ(script->Name, "Ortolan");
    // Still the one message of the failed first try; a successful load adds none.
    EXPECT_EQ(sink.Ids.size(), 1);
}

// A script that is a pipe, a device or far too large is refused at once
// with the message for a missing script, instead of blocking or filling
// the memory.
TEST(InstallScript, NoRegularFileIsTakenForAScript)
{
    struct Case
    {
        const char *Name;
        std::function<bool(const QString &)> Make;
    };
    // Opening a pipe for reading waits for a writer, and /dev/zero has no end. The large file
    // starts with a valid section, so its content alone gives no reason to refuse it.
    const Case cases[] = {
        {"pipe", [](const QString &path) { return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0; }},
        {"link to /dev/zero", [](const QString &path) { return QFile::link("/dev/zero", path); }},
        {"far too large", [](const QString &path) {
             QFile file(path);
             return file.open(QIODevice::WriteOnly) && file.write("[Anwendung]\nName=x\n") > 0
                    && file.resize(300 * 1024 * 1024);
         }},
    };
    for (const Case &c : cases) {
        // A new folder for each case, since they all put their file at the same INSTALL.INI path.
        QTemporaryDir temp;
        ASSERT_TRUE(c.Make(temp.path() + "/INSTALL.INI")) << c.Name;
        RecordingSink sink;
        EXPECT_FALSE(InstallScript::Load(temp.path(), sink).has_value()) << c.Name;
        EXPECT_EQ(sink.Ids, QList<int>({MsgNoScript})) << c.Name;
    }
}
