// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "testsupport/QStringPrinter.h"
#include "testsupport/ListDirectory.h"
#include "app/ProgramPaths.h"
#include "app/Standort.h"
#include "orbits/SatelliteListEntry.h"
#include "satellites/SatelliteFile.h"
#include "satellites/SatelliteLine.h"
#include "satellites/tests/FileLines.h"
#include "satellites/SatelliteSelection.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

namespace
{
// The satellite file of the current directory, as the program reads it.
SatelliteFile::Contents ReadHere()
{
    // The name depends on the current directory, so a test enters its ListDirectory before calling
    // this.
    return SatelliteFile::Read(SatelliteFile::FileName(DataPlaces()));
}
}

TEST(SatelliteFile, ReadsEveryLineWithoutItsLineEnd)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Astra\t-19.2\r\n\r\n# Kommentar\r\n Eingerückt\r\nOhne Ende\t5"));
    const SatelliteFile::Contents file = ReadHere();
    EXPECT_EQ(file.State, SatelliteFile::Status::Read);
    // The blank line counts as a line of its own, the leading blank is kept, and the last line is
    // accepted without a line end.
    EXPECT_EQ(Texts(file.Lines), QStringList({"Astra\t-19.2", "", "# Kommentar", " Eingerückt", "Ohne Ende\t5"}));
}

TEST(SatelliteFile, ReadsWindows1252AndCutsLongLines)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    const QByteArray longLine = QByteArray(300, 'x');
    // \xfc is "ü" in Windows-1252. The escape ends there because "r" is no hexadecimal digit; a
    // letter from a to f in its place would be taken into it.
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "T\xfcrksat\t-42.0\r\n" + longLine + "\r\nDanach\t1\r\n"));
    const SatelliteFile::Contents file = ReadHere();
    // Three lines, not four: what is cut off the long line is dropped and does not turn up as a
    // further line.
    ASSERT_EQ(file.Lines.size(), 3u);
    EXPECT_EQ(Texts(file.Lines), QStringList({QStringLiteral("Türksat\t-42.0"),
                                              QString(SatelliteListLine::MaxLength, 'x'), "Danach\t1"}));
}

TEST(SatelliteFile, EmptyFileHasNoLines)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", ""));
    const SatelliteFile::Contents file = ReadHere();
    // An empty file is a successful read with nothing in it, to be told apart from Unopened, the
    // state for a missing file.
    EXPECT_EQ(file.State, SatelliteFile::Status::Read);
    EXPECT_TRUE(file.Lines.empty());
}

TEST(SatelliteFile, MissingFileIsUnopened)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    EXPECT_EQ(ReadHere().State, SatelliteFile::Status::Unopened);
}

TEST(SatelliteFile, WithoutOneInTheCurrentDirectoryTheProgramsDataFolderServes)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    QTemporaryDir program;
    ASSERT_TRUE(WriteAll(program.filePath("SATELLIT.DAT"), "Astra\t-19.2\r\n"));
    DataPlaces places;
    places.Folders = {program.path()};
    // The current directory has no list yet, so the name leads to the program's folder.
    EXPECT_EQ(SatelliteFile::FileName(places), program.filePath("SATELLIT.DAT"));
    EXPECT_EQ(Texts(SatelliteFile::Read(SatelliteFile::FileName(places)).Lines), QStringList({"Astra\t-19.2"}));
    // From here both folders have a list, and with unchanged places the one in the current
    // directory wins.
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", "Hotbird\t-13.0\r\n"));
    EXPECT_EQ(Texts(SatelliteFile::Read(SatelliteFile::FileName(places)).Lines), QStringList({"Hotbird\t-13.0"}));
}

TEST(SatelliteFile, RefusesWhatIsNoPlainFileOfSaneSize)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    ASSERT_TRUE(QDir().mkdir("Ordner"));
    // Reading /dev/zero never reaches an end, so it has to be refused before its contents are
    // read.
    ASSERT_TRUE(QFile::link("/dev/zero", "Endlos"));
    QFile big("Gross");
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    // One byte above the limit, the smallest size that must be refused.
    ASSERT_TRUE(big.resize(SatelliteFile::MaxFileSize + 1));
    big.close();
    for (const char *name : {"Ordner", "Endlos", "Gross"}) {
        const SatelliteFile::Contents file = SatelliteFile::Read(QString::fromLatin1(name));
        EXPECT_EQ(file.State, SatelliteFile::Status::Unreadable) << name;
        EXPECT_TRUE(file.Lines.empty()) << name;
    }
}

namespace {

// A device that breaks off after `good` bytes of `data`, as a disk or a
// network folder may in the middle of a file.
class BrokenDevice : public QIODevice
{
public:
    // Opens itself, because ReadOpened() is given a device that is already open. The first `good`
    // bytes can be read; any read after them fails.
    BrokenDevice(const QByteArray &data, qint64 good) : Data(data), Good(good) { open(QIODevice::ReadOnly); }

protected:
    // Hands out at most three bytes a call, so the reader also has to cope with short reads and
    // line ends split between them. With Good at 10 the calls give 3, 3, 3 and 1 bytes, then -1.
    qint64 readData(char *to, qint64 most) override
    {
        if (Position >= Good)
            return -1;
        // Past the check above at least one good byte is left, so n is positive whenever `most`
        // is.
        const qint64 n = std::min({most, Good - Position, qint64(3)});
        std::copy_n(Data.constData() + Position, n, to);
        Position += n;
        return n;
    }
    // Pure virtual in QIODevice and therefore needed, though the device is opened for reading
    // alone.
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray Data;
    qint64 Good;
    qint64 Position = 0;
};

}

TEST(SatelliteFile, ReadingThatBreaksOffKeepsTheCompleteLinesBeforeIt)
{
    // The lines take 13, 15 and 10 bytes with their line ends, so they end after bytes 13, 28 and
    // 38. Stopping at 14 or 20 leaves just Astra complete; stopping at 37 lacks only the final
    // "\n", and still the Thor line must be dropped.
    const QByteArray data = "Astra\t-19.2\r\nHotbird\t-13.0\r\nThor\t0.8\r\n";
    const struct {
        qint64 good;
        QStringList lines;
    } cases[] = {
        {0, {}},
        {10, {}},
        {14, {"Astra\t-19.2"}},
        {20, {"Astra\t-19.2"}},
        {qint64(data.size()) - 1, {"Astra\t-19.2", "Hotbird\t-13.0"}},
    };
    for (const auto &c : cases) {
        BrokenDevice device(data, c.good);
        const SatelliteFile::Contents file = SatelliteFile::ReadOpened(device, data.size());
        EXPECT_EQ(file.State, SatelliteFile::Status::Unreadable) << c.good;
        EXPECT_EQ(Texts(file.Lines), c.lines) << c.good;
    }
    // The same device with nothing held back: it too returns -1 after its last byte, but the
    // announced size has been delivered by then, so the state is Read.
    BrokenDevice whole(data, data.size());
    const SatelliteFile::Contents file = SatelliteFile::ReadOpened(whole, data.size());
    EXPECT_EQ(file.State, SatelliteFile::Status::Read);
    EXPECT_EQ(file.Lines.size(), 3u);
}

// Whatever a file holds, reading it, listing its lines and choosing them
// stays within the lines' limits (and clean under the sanitizers).
TEST(SatelliteFile, ArbitraryBytesStayWithinTheLimits)
{
    ListDirectory folder;
    ASSERT_TRUE(folder.Entered());
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(1996);
    const char alphabet[] = "\t\t\r\n\n 0123456789.,+-eE#xyz\xfc\xc3\xa4\x00\xff";
    // sizeof counts the closing zero of the literal, so the last wanted index is sizeof - 2.
    // strlen() would not do here: it would stop at the zero byte inside the alphabet and lose
    // \xff.
    std::uniform_int_distribution<int> pick(0, int(sizeof alphabet) - 2);
    QByteArray bytes;
    for (int i = 0; i < 64 * 1024; ++i)
        bytes += alphabet[pick(random)];
    // Random lines rarely grow long, so these add names of 400 to 419 characters that are sure to
    // pass the length limit.
    for (int i = 0; i < 20; ++i)
        bytes += QByteArray(400 + i, 'n') + "\t-19.2\r\n";
    ASSERT_TRUE(WriteAll("SATELLIT.DAT", bytes));
    const SatelliteFile::Contents file = ReadHere();
    ASSERT_EQ(file.State, SatelliteFile::Status::Read);
    // Two of the 31 characters are "\n", which gives some 4200 line ends in 65536 bytes; far fewer
    // lines would mean that reading stopped early.
    ASSERT_GT(file.Lines.size(), 1000u);
    for (const SatelliteListLine &line : file.Lines) {
        const QString text = QString::fromStdString(line.Text);
        ASSERT_LE(std::size_t(text.size()), SatelliteListLine::MaxLength);
        EXPECT_LE(FormatSatelliteLine(line.Entry, Standort()).size(), 100);
        SatelliteSelection selection;
        // Every line is chosen, even those the dialog would not offer, so the name limit has to
        // hold for any text.
        selection.Choose(text);
        EXPECT_LE(selection.SatelliteName.size(), SatelliteSelection::NameLength);
    }
}

// The shipped list: satellite lines only (the list window shows every
// line), names of at most 30 characters, longitudes from east to west, and
// the positions dish owners know best where they belong.
TEST(SatelliteFile, ShippedListRunsFromEastToWestWithWellKnownPositions)
{
    const QString path = QDir(qEnvironmentVariable("ORTOLAN_SOURCE_DIR")).filePath("data/SATELLIT.DAT");
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // Equal counts mean that no "\n" stands without a "\r" before it.
    EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n"));
    EXPECT_TRUE(bytes.endsWith("\r\n"));

    const SatelliteFile::Contents file = SatelliteFile::Read(path);
    ASSERT_EQ(file.State, SatelliteFile::Status::Read);
    QMap<QString, double> longitudes;
    // West is positive, so east to west means rising numbers. Starting at -180 also makes the
    // first comparison check the lower end of the range; equal neighbours are allowed.
    double previous = -180.0;
    for (const SatelliteListLine &fileLine : file.Lines) {
        ASSERT_TRUE(fileLine.Offered()) << fileLine.Text;
        const QString line = QString::fromStdString(fileLine.Text);
        // With exactly one TAB the name before the first and the number after the last are the two
        // halves of the same line.
        ASSERT_EQ(line.count('\t'), 1) << line.toStdString();
        const QString name = line.section('\t', 0, 0);
        const std::optional<SatelliteListEntry> entry = SatelliteListEntry::Read(line.toStdString());
        ASSERT_TRUE(entry.has_value()) << line.toStdString();
        const double longitude = entry->Longitude;
        EXPECT_LE(name.size(), 30) << line.toStdString();
        EXPECT_GE(longitude, previous) << line.toStdString();
        EXPECT_LE(longitude, 180.0) << line.toStdString();
        previous = longitude;
        longitudes.insert(name, longitude);
    }
    const struct {
        const char *name;
        double longitude;
    } known[] = {
        {"Astra 1KR/1L/1M/1N", -19.2}, {"Hotbird 13B/13C/13E", -13.0}, {"Astra 2F/2G", -28.2},
        {"Thor 5/6", 0.8},             {"Hispasat 30W 4/5", 30.0},
    };
    for (const auto &k : known) {
        // Checked first because value() returns 0 for a name that is not in the map, which would
        // hide the real cause.
        ASSERT_TRUE(longitudes.contains(k.name)) << k.name;
        EXPECT_EQ(longitudes.value(k.name), k.longitude) << k.name;
    }
}
