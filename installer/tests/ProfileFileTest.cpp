/*
 * Checks how script bytes become an InstallScript. Bytes in INI form are parsed into a
 * ProfileFile, whose lookups are tested first; FromProfile then turns such a profile into fields
 * and fills in defaults, and Load is tried on a temporary folder without and with an INSTALL.INI.
 * The last test keeps one RecordingSink for both loads, so its message count also shows that the
 * second load was silent.
 */
#include "InstallScript.h"
#include "ProfileFile.h"
#include "GzipFixture.h"
#include "RecordingSink.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(ProfileFile, NamesIgnoreCaseAndTheFirstEntryWins)
{
    ProfileFile profile;
    profile.Parse("; comment\r\n[Anwendung]\r\nName = Ortolan \r\nNAME=second\r\n"
                  "Pfad=\"/opt/x\"\r\n[anwendung]\r\nFont=ignored\r\n[Dateien]\r\na=1\r\nb=2\r\nA=3\r\n");
    EXPECT_EQ(profile.Value("ANWENDUNG", "name"), "Ortolan");
    EXPECT_EQ(profile.Value("Anwendung", "Pfad"), "/opt/x");
    // The second [anwendung] has the same name but for case, and the first section wins, so Font
    // is not found.
    EXPECT_FALSE(profile.Contains("Anwendung", "Font"));
    EXPECT_EQ(profile.Value("Anwendung", "Font", "Arial"), "Arial");
    const QList<ProfileFile::Entry> files = profile.Entries("dateien");
    ASSERT_EQ(files.size(), 2);
    EXPECT_EQ(files[0].key, "a");
    EXPECT_EQ(files[0].value, "1");
    EXPECT_EQ(files[1].key, "b");
}

TEST(InstallScript, ReadsWindows1252AndKeepsDefaults)
{
    ProfileFile profile;
    // The literal breaks after \xDF so that the e of the key is not read as a hex digit.
    profile.Parse(QByteArray("[Anwendung]\nName=") + QByteArray(100, 'N')
                  + "\nPlattenBedarf=123456abc\nGr\xF6\xDF" "e=72\nGruppenName=Sternw\xE4rter\n"
                    "[Verzeichnisse]\n1=hilfe\n2=daten\n4=nie\n[GruppenDateien]\nortolanx=Ortolan\n");
    const InstallScript script = InstallScript::FromProfile(profile);
    EXPECT_EQ(script.name.size(), 79);
    EXPECT_EQ(script.bytesNeeded, 123456u);
    EXPECT_EQ(script.fontSize, 72);
    EXPECT_EQ(script.font, "Arial");
    EXPECT_EQ(script.groupName, QString::fromUtf8("Sternwärter"));
    // 3 is missing in the numbering, which ends the list before 4=nie.
    EXPECT_EQ(script.directories, QStringList({"hilfe", "daten"}));
    ASSERT_EQ(script.groupFiles.size(), 1);
    EXPECT_EQ(script.groupFiles[0].value, "Ortolan");

    ProfileFile empty;
    empty.Parse("[Anwendung]\nName=x\n");
    EXPECT_EQ(InstallScript::FromProfile(empty).bytesNeeded, 0u);
    EXPECT_EQ(InstallScript::FromProfile(empty).fontSize, 60);
}

TEST(InstallScript, LoadsFromTheInstallersDirectoryOrShowsMessage100)
{
    QTemporaryDir temp;
    RecordingSink sink;
    EXPECT_FALSE(InstallScript::Load(temp.path(), sink).has_value());
    EXPECT_EQ(sink.ids, QList<int>({MsgNoScript}));
    EXPECT_EQ(sink.texts.first(), "INSTALL.INI nicht vorhanden. Installation wird abgebrochen!");

    ASSERT_TRUE(WriteBytes(temp.path() + "/INSTALL.INI", "[Anwendung]\nName=Ortolan\n"));
    const std::optional<InstallScript> script = InstallScript::Load(temp.path(), sink);
    ASSERT_TRUE(script.has_value());
    EXPECT_EQ(script->name, "Ortolan");
    EXPECT_EQ(sink.ids.size(), 1);
}
