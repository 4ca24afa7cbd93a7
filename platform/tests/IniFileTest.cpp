// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
// Tests IniFile against real files by writing bytes, calling the read and write methods, and
// comparing the returned values and the bytes on disk. Most tests make a new IniFile for each
// call, so a value has to travel through the file; the test that counts disk reads keeps one
// object, since its subject is what that object remembers. ReadAll gives an empty array for a file
// it cannot open, as it does for an empty one.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT leaves only this helper, not the test that called it. Opening with WriteOnly
// truncates, so the bytes replace any earlier content.
void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A file of that size without writing its bytes.
void Sparse(const QString &path, qint64 size)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(size));
}
} // namespace

// The first write creates the file and its section, the second adds a key to the section that now
// exists. The lookup afterwards uses another case for both names and must still find the value.
TEST(ProfileCalls, WriteCreatesFileSectionAndKeyInWindows1252WithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("neu.ini"));
    ASSERT_TRUE(IniFile(path).WriteString(QStringLiteral("Standort"), QStringLiteral("Länge"),
                                   QStringLiteral("-10.00")));
    ASSERT_TRUE(IniFile(path).WriteString(QStringLiteral("Standort"), QStringLiteral("Ort"),
                                   QStringLiteral("Köln")));
    // Windows-1252 stores ä and ö in one byte each, E4 and F6; UTF-8 would need two.
    EXPECT_EQ(ReadAll(path), QByteArray("[Standort]\r\nL\xe4nge=-10.00\r\nOrt=K\xf6ln\r\n"));
    EXPECT_EQ(IniFile(path).ReadString(QStringLiteral("STANDORT"), QStringLiteral("länge"),
                                QString(), 81),
              QStringLiteral("-10.00"));
}

TEST(ProfileCalls, AUtf8FileIsReadAsUtf8AndStaysUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("utf8.ini"));
    WriteAll(path, "[Standort]\nOrt=M\xc3\xbcnchen\n");
    EXPECT_EQ(IniFile(path).ReadString(QStringLiteral("Standort"), QStringLiteral("Ort"), QString(),
                                35),
              QStringLiteral("München"));
    ASSERT_TRUE(IniFile(path).WriteString(QStringLiteral("Standort"), QStringLiteral("Länge"),
                                   QStringLiteral("1.00")));
    // The added line follows the file it joins: ä becomes the two bytes C3 A4, and the line ends
    // in a bare LF, not CR LF.
    EXPECT_EQ(ReadAll(path), QByteArray("[Standort]\nOrt=M\xc3\xbcnchen\nL\xc3\xa4nge=1.00\n"));
}

TEST(ProfileCalls, IntegerReadingTakesTheLeadingDigits)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("int.ini"));
    WriteAll(path, "[S]\na=12abc\nb=abc\nc=-1\nd=  7  \ne=\nf=99999999999\n");
    // The default 42 is only for a key that is missing. A key with no digits or no value gives 0,
    // blanks before the number are skipped, and a number too large for int stops at 2147483647.
    const struct
    {
        const char *Key;
        int Expected;
    } cases[] = {{"a", 12}, {"b", 0}, {"c", -1}, {"d", 7}, {"e", 0}, {"f", 2147483647},
                 {"missing", 42}};
    for (const auto &c : cases)
        EXPECT_EQ(IniFile(path).ReadInt(QStringLiteral("S"), QString::fromUtf8(c.Key), 42), c.Expected)
            << c.Key;
}

TEST(ProfileCalls, StringReadingIsCutToTheBuffer)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    WriteAll(path, "[S]\nOrt=0123456789\n");
    // The size counts a terminating null as in a C buffer, so 5 leaves four characters.
    EXPECT_EQ(IniFile(path).ReadString(QStringLiteral("S"), QStringLiteral("Ort"), QString(), 5),
              QStringLiteral("0123"));
    // The default is cut by the same rule: a size of 9 leaves the eight characters "Standart".
    EXPECT_EQ(IniFile(path).ReadString(QStringLiteral("S"), QStringLiteral("Fehlt"),
                                QStringLiteral("Standartvorgabe"), 9),
              QStringLiteral("Standart"));
}

TEST(ProfileCalls, WritingReplacesTheFileAsAWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("alt.ini"));
    WriteAll(path, "[S]\na=1\n");
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &before), 0);
    ASSERT_TRUE(IniFile(path).WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("2")));
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    // A new file renamed over the old one: the old content was never truncated.
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(ReadAll(path), QByteArray("[S]\na=2\n"));
    // The listing also shows that no temporary file stayed behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.ini")});
}

TEST(ProfileCalls, AFailedWriteReportsFalseAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    // The folder "fehlt" does not exist, and writing does not create it.
    EXPECT_FALSE(IniFile(dir.filePath(QStringLiteral("fehlt/x.ini")))
                     .WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1")));
    // A folder in the file's place cannot be replaced.
    const QString blocked = dir.filePath(QStringLiteral("ordner.ini"));
    ASSERT_TRUE(QDir().mkdir(blocked));
    EXPECT_FALSE(IniFile(blocked).WriteString(QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1")));
    EXPECT_TRUE(QFileInfo(blocked).isDir());
}

// A settings file that is a pipe, a device or far too large gives the
// defaults at once and is left as it is.
TEST(ProfileCalls, NoRegularFileGivesTheDefaultsAndIsNeverWrittenOver)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("fifo.ini"));
    // Nobody writes to this pipe, so a plain blocking open for reading would hang the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = dir.filePath(QStringLiteral("zero.ini"));
    // Reading this device never reaches an end, so a reader that waits for one would not return.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString huge = dir.filePath(QStringLiteral("huge.ini"));
    Sparse(huge, 200 * 1024 * 1024);
    for (const QString &path : {fifo, zero, huge}) {
        EXPECT_EQ(IniFile(path).ReadInt(QStringLiteral("Einstellungen"), QStringLiteral("Speedbar"), 7), 7)
            << path.toStdString();
        EXPECT_EQ(IniFile(path).ReadString(QStringLiteral("Standort"), QStringLiteral("Ort"),
                                    QStringLiteral("Standartvorgabe"), 35),
                  QStringLiteral("Standartvorgabe"));
        // A write has to refuse too, since renaming a new file into place would replace the pipe,
        // the link or the large file.
        EXPECT_FALSE(IniFile(path).WriteString(QStringLiteral("Standort"), QStringLiteral("Ort"),
                                        QStringLiteral("Jena")));
    }
    EXPECT_EQ(QFileInfo(fifo).isFile(), false);
    EXPECT_TRUE(QFileInfo::exists(fifo));
    EXPECT_EQ(QFileInfo(zero).symLinkTarget(), QStringLiteral("/dev/zero"));
    EXPECT_EQ(QFileInfo(huge).size(), 200 * 1024 * 1024);
    // QDir::System is needed because QDir::Files alone leaves out the pipe and the link to a
    // device. The list comes sorted by name.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System), QStringList({QStringLiteral("fifo.ini"),
              QStringLiteral("huge.ini"), QStringLiteral("zero.ini")}));
}

// A run of reads (the start-up reads five values of a section) takes a
// large settings file from the disk once for all of them, and again only
// after it changed.
TEST(ProfileCalls, AFileIsReadAgainOnlyWhenItChanged)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ortolanx.ini"));
    QByteArray bytes = "[Einstellungen]\r\nSpeedbar=1\r\n[Standort]\r\nOrt=Jena\r\n";
    // Each comment line has 13 bytes, so this adds 780,000 bytes that every needless read would
    // fetch again.
    bytes += QByteArray("; Kommentar\r\n").repeated(60000);
    WriteAll(path, bytes);

    IniFile ini(path);
    // Later checks use the difference from this value, so they do not rely on where the counter
    // starts.
    const quint64 before = ini.DiskReads();
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ini.ReadInt(QStringLiteral("Einstellungen"), QStringLiteral("Speedbar"), 0), 1);
        EXPECT_EQ(ini.ReadString(QStringLiteral("Standort"), QStringLiteral("Ort"), QString(), 35),
                  QStringLiteral("Jena"));
    }
    // The loop makes twenty calls on two sections, and only the first goes to the disk.
    EXPECT_EQ(ini.DiskReads() - before, 1u);

    // Our own write keeps what it wrote; nothing needs reading again.
    ASSERT_TRUE(ini.WriteString(QStringLiteral("Standort"), QStringLiteral("Ort"), QStringLiteral("Gera")));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Standort"), QStringLiteral("Ort"), QString(), 35),
              QStringLiteral("Gera"));
    EXPECT_EQ(ini.DiskReads() - before, 1u);

    // Someone else's change is seen at the next call.
    {
        // The inner scope closes the file, so the appended bytes are written out before the next
        // read.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write("[Neu]\r\nx=5\r\n");
    }
    EXPECT_EQ(ini.ReadInt(QStringLiteral("Neu"), QStringLiteral("x"), 0), 5);
    EXPECT_EQ(ini.ReadInt(QStringLiteral("Neu"), QStringLiteral("x"), 0), 5);
    // The first of the two calls notices the change and reads the file; the second is answered
    // from memory.
    EXPECT_EQ(ini.DiskReads() - before, 2u);
    // Another file, read through an object of its own, gives its own values.
    const QString other = dir.filePath(QStringLiteral("anders.ini"));
    WriteAll(other, "[Neu]\nx=6\n");
    EXPECT_EQ(IniFile(other).ReadInt(QStringLiteral("Neu"), QStringLiteral("x"), 0), 6);
}
