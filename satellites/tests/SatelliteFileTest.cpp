#include "testsupport/QStringPrinter.h"
#include "locations/tests/ListDirectory.h"
#include "app/ProgramPaths.h"
#include "app/Standort.h"
#include "satellites/SatelliteFile.h"
#include "satellites/SatelliteLine.h"
#include "satellites/SatelliteSelection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <random>

#include <gtest/gtest.h>

TEST(SatelliteFile, ReadsEveryLineWithoutItsLineEnd)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Astra\t-19.2\r\n\r\n# Kommentar\r\n Eingerückt\r\nOhne Ende\t5"));
    const SatelliteFile::Contents file = SatelliteFile::Read();
    EXPECT_EQ(file.State, SatelliteFile::Status::Read);
    EXPECT_EQ(file.Lines, QStringList({"Astra\t-19.2", "", "# Kommentar", " Eingerückt", "Ohne Ende\t5"}));
}

TEST(SatelliteFile, ReadsWindows1252AndCutsLongLines)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    const QByteArray longLine = QByteArray(300, 'x');
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "T\xfcrksat\t-42.0\r\n" + longLine + "\r\nDanach\t1\r\n"));
    const SatelliteFile::Contents file = SatelliteFile::Read();
    ASSERT_EQ(file.Lines.size(), 3);
    EXPECT_EQ(file.Lines[0], QStringLiteral("Türksat\t-42.0"));
    EXPECT_EQ(file.Lines[1], QString(SatelliteFile::MaxLineLength, 'x'));
    EXPECT_EQ(file.Lines[2], "Danach\t1");
}

TEST(SatelliteFile, EmptyFileHasNoLines)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", ""));
    const SatelliteFile::Contents file = SatelliteFile::Read();
    EXPECT_EQ(file.State, SatelliteFile::Status::Read);
    EXPECT_TRUE(file.Lines.isEmpty());
}

TEST(SatelliteFile, MissingFileIsUnopened)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    EXPECT_EQ(SatelliteFile::Read().State, SatelliteFile::Status::Unopened);
}

TEST(SatelliteFile, WithoutOneInTheCurrentDirectoryTheProgramsDataFolderServes)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    QTemporaryDir program;
    ASSERT_TRUE(WriteAll(program.filePath("SATELLIT.DAT"), "Astra\t-19.2\r\n"));
    DataFiles.Folders = {program.path()};
    EXPECT_EQ(SatelliteFile::FileName(), program.filePath("SATELLIT.DAT"));
    EXPECT_EQ(SatelliteFile::Read().Lines, QStringList({"Astra\t-19.2"}));
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Hotbird\t-13.0\r\n"));
    EXPECT_EQ(SatelliteFile::Read().Lines, QStringList({"Hotbird\t-13.0"}));
    DataFiles = DataPlaces();
}

TEST(SatelliteFile, RefusesWhatIsNoPlainFileOfSaneSize)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    ASSERT_TRUE(QDir().mkdir("Ordner"));
    ASSERT_TRUE(QFile::link("/dev/zero", "Endlos"));
    QFile big("Gross");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(SatelliteFile::MaxFileSize + 1));
    big.close();
    for (const char *name : {"Ordner", "Endlos", "Gross"}) {
        const SatelliteFile::Contents file = SatelliteFile::Read(QString::fromLatin1(name));
        EXPECT_EQ(file.State, SatelliteFile::Status::Unreadable) << name;
        EXPECT_TRUE(file.Lines.isEmpty()) << name;
    }
}

TEST(SatelliteFile, CommentAndEmptyLinesAreNoSatellites)
{
    const struct {
        const char *line;
        bool satellite;
    } cases[] = {
        {"Astra\t-19.2", true}, {"Ohne Tab", true}, {"", false}, {"# Kommentar", false}, {" Astra\t-19.2", false},
        {"\tNur Zahl", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(SatelliteFile::IsSatelliteLine(QString::fromUtf8(c.line)), c.satellite) << c.line;
}

// Whatever a file holds, reading it, listing its lines and choosing them
// stays within the lines' limits (and clean under the sanitizers).
TEST(SatelliteFile, ArbitraryBytesStayWithinTheLimits)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    std::mt19937 random(1996);
    const char alphabet[] = "\t\t\r\n\n 0123456789.,+-eE#xyz\xfc\xc3\xa4\x00\xff";
    std::uniform_int_distribution<int> pick(0, int(sizeof alphabet) - 2);
    QByteArray bytes;
    for (int i = 0; i < 64 * 1024; ++i)
        bytes += alphabet[pick(random)];
    for (int i = 0; i < 20; ++i)
        bytes += QByteArray(400 + i, 'n') + "\t-19.2\r\n";
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", bytes));
    const SatelliteFile::Contents file = SatelliteFile::Read();
    ASSERT_EQ(file.State, SatelliteFile::Status::Read);
    ASSERT_GT(file.Lines.size(), 1000);
    for (const QString &line : file.Lines) {
        ASSERT_LE(line.size(), SatelliteFile::MaxLineLength);
        EXPECT_LE(FormatSatelliteLine(line, Standort()).size(), 100);
        SatelliteSelection selection;
        selection.Choose(line);
        EXPECT_LE(selection.SatelliteName.size(), SatelliteSelection::NameLength);
    }
}
