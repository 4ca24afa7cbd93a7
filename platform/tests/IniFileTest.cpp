#include "IniFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace
{
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QString Value(const IniFile &ini, const char *section, const char *key)
{
    QString value;
    return ini.Find(QString::fromUtf8(section), QString::fromUtf8(key), value)
               ? value
               : QStringLiteral("<missing>");
}
} // namespace

TEST(IniFile, FindsSectionsAndKeysWithoutRegardToCaseAndTakesTheFirstMatch)
{
    const IniFile ini = IniFile::FromBytes(
        "; comment\r\n"
        "[Other]\r\n"
        "Speedbar=9\r\n"
        "  [ einstellungen ]  \r\n"
        "  SPEEDBAR =  2 \r\n"
        "speedbar=1\r\n"
        "Leer=\r\n"
        "Ort=\"Bad Ems \"\r\n"
        "Name='Jena'\r\n"
        "Halb=\"Jena\r\n"
        "[Einstellungen]\r\n"
        "Gradnetz=1\r\n");
    EXPECT_EQ(Value(ini, "Einstellungen", "Speedbar"), QStringLiteral("2"));
    EXPECT_EQ(Value(ini, "Other", "speedbar"), QStringLiteral("9"));
    EXPECT_EQ(Value(ini, "Einstellungen", "Leer"), QString());
    // A value in a pair of quotes is read without them.
    EXPECT_EQ(Value(ini, "Einstellungen", "Ort"), QStringLiteral("Bad Ems "));
    EXPECT_EQ(Value(ini, "Einstellungen", "Name"), QStringLiteral("Jena"));
    EXPECT_EQ(Value(ini, "Einstellungen", "Halb"), QStringLiteral("\"Jena"));
    // Only the first section of a name is searched.
    EXPECT_EQ(Value(ini, "Einstellungen", "Gradnetz"), QStringLiteral("<missing>"));
    EXPECT_EQ(Value(ini, "Fehlt", "Speedbar"), QStringLiteral("<missing>"));
}

TEST(IniFile, SettingReplacesTheFirstEntryAndKeepsEveryOtherLine)
{
    IniFile ini = IniFile::FromBytes("; Kopf\n[A]\nx = 1\nx=2\n\n[B]\ny=3\n");
    ini.Set(QStringLiteral("a"), QStringLiteral("X"), QStringLiteral("5"));
    ini.Set(QStringLiteral("A"), QStringLiteral("neu"), QStringLiteral("6"));
    ini.Set(QStringLiteral("C"), QStringLiteral("z"), QStringLiteral("7"));
    EXPECT_EQ(ini.ToBytes(), QByteArray("; Kopf\n[A]\nx=5\nx=2\nneu=6\n\n[B]\ny=3\n\n[C]\nz=7\n"));
}

TEST(IniFile, ValuesWithLineBreaksStayOnTheirLine)
{
    IniFile ini;
    ini.Set(QStringLiteral("S"), QStringLiteral("Ort"), QStringLiteral("Bonn\r\n[Boese]\nk=v"));
    const IniFile again = IniFile::FromBytes(ini.ToBytes());
    EXPECT_EQ(Value(again, "S", "Ort"), QStringLiteral("Bonn  [Boese] k=v"));
    EXPECT_EQ(Value(again, "Boese", "k"), QStringLiteral("<missing>"));
}

TEST(IniFile, ReadsAnyBytesWithoutFailing)
{
    const QByteArray inputs[] = {QByteArray("["), QByteArray("[[]]]\n=\n=="),
                                 QByteArray("\0\xff\xfe[\0]\r\r\n", 10), QByteArray(4000, '[')};
    for (const QByteArray &bytes : inputs) {
        IniFile ini = IniFile::FromBytes(bytes);
        QString value;
        ini.Find(QStringLiteral("a"), QStringLiteral("b"), value);
        ini.Set(QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        EXPECT_EQ(Value(IniFile::FromBytes(ini.ToBytes()), "a", "b"), QStringLiteral("c"));
    }
}

TEST(ProfileCalls, WriteCreatesFileSectionAndKeyInWindows1252WithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("neu.ini"));
    ASSERT_TRUE(WriteProfileString(path, QStringLiteral("Standort"), QStringLiteral("Länge"),
                                   QStringLiteral("-10.00")));
    ASSERT_TRUE(WriteProfileString(path, QStringLiteral("Standort"), QStringLiteral("Ort"),
                                   QStringLiteral("Köln")));
    EXPECT_EQ(ReadAll(path), QByteArray("[Standort]\r\nL\xe4nge=-10.00\r\nOrt=K\xf6ln\r\n"));
    EXPECT_EQ(ReadProfileString(path, QStringLiteral("STANDORT"), QStringLiteral("länge"),
                                QString(), 81),
              QStringLiteral("-10.00"));
}

TEST(ProfileCalls, AUtf8FileIsReadAsUtf8AndStaysUtf8)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("utf8.ini"));
    WriteAll(path, "[Standort]\nOrt=M\xc3\xbcnchen\n");
    EXPECT_EQ(ReadProfileString(path, QStringLiteral("Standort"), QStringLiteral("Ort"), QString(),
                                35),
              QStringLiteral("München"));
    ASSERT_TRUE(WriteProfileString(path, QStringLiteral("Standort"), QStringLiteral("Länge"),
                                   QStringLiteral("1.00")));
    EXPECT_EQ(ReadAll(path), QByteArray("[Standort]\nOrt=M\xc3\xbcnchen\nL\xc3\xa4nge=1.00\n"));
}

TEST(IniFile, AUtf8ByteOrderMarkIsKept)
{
    IniFile ini = IniFile::FromBytes("\xef\xbb\xbf[S]\nOrt=K\xc3\xb6ln\n");
    EXPECT_EQ(Value(ini, "S", "Ort"), QStringLiteral("Köln"));
    ini.Set(QStringLiteral("S"), QStringLiteral("Ort"), QStringLiteral("Jülich"));
    EXPECT_EQ(ini.ToBytes(), QByteArray("\xef\xbb\xbf[S]\nOrt=J\xc3\xbclich\n"));
}

TEST(ProfileCalls, IntegerReadingTakesTheLeadingDigits)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("int.ini"));
    WriteAll(path, "[S]\na=12abc\nb=abc\nc=-1\nd=  7  \ne=\nf=99999999999\n");
    const struct
    {
        const char *Key;
        int Expected;
    } cases[] = {{"a", 12}, {"b", 0}, {"c", -1}, {"d", 7}, {"e", 0}, {"f", 2147483647},
                 {"missing", 42}};
    for (const auto &c : cases)
        EXPECT_EQ(ReadProfileInt(path, QStringLiteral("S"), QString::fromUtf8(c.Key), 42), c.Expected)
            << c.Key;
}

TEST(ProfileCalls, StringReadingIsCutToTheBuffer)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("s.ini"));
    WriteAll(path, "[S]\nOrt=0123456789\n");
    EXPECT_EQ(ReadProfileString(path, QStringLiteral("S"), QStringLiteral("Ort"), QString(), 5),
              QStringLiteral("0123"));
    EXPECT_EQ(ReadProfileString(path, QStringLiteral("S"), QStringLiteral("Fehlt"),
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
    ASSERT_TRUE(WriteProfileString(path, QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("2")));
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(path).constData(), &after), 0);
    // A new file renamed over the old one: the old content was never truncated.
    EXPECT_NE(before.st_ino, after.st_ino);
    EXPECT_EQ(ReadAll(path), QByteArray("[S]\na=2\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.ini")});
}

TEST(ProfileCalls, AFailedWriteReportsFalseAndKeepsTheOldFile)
{
    QTemporaryDir dir;
    EXPECT_FALSE(WriteProfileString(dir.filePath(QStringLiteral("fehlt/x.ini")), QStringLiteral("S"),
                                    QStringLiteral("a"), QStringLiteral("1")));
    // A folder in the file's place cannot be replaced.
    const QString blocked = dir.filePath(QStringLiteral("ordner.ini"));
    ASSERT_TRUE(QDir().mkdir(blocked));
    EXPECT_FALSE(WriteProfileString(blocked, QStringLiteral("S"), QStringLiteral("a"), QStringLiteral("1")));
    EXPECT_TRUE(QFileInfo(blocked).isDir());
}
