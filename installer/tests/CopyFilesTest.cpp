#include "CopyFiles.h"
#include "GzipFixture.h"
#include "RecordingSink.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes that do not compress, so that a cut stream really lacks data.
QByteArray Noise(qsizetype size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    quint32 x = 12345;
    for (char &b : bytes) {
        x = x * 1103515245u + 12345u;
        b = static_cast<char>(x >> 24);
    }
    return bytes;
}

class CopyFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(temp.isValid());
        QDir(temp.path()).mkpath("quelle");
        QDir(temp.path()).mkpath("ziel/hilfe");
        state.sourceDir = temp.path() + "/quelle/";
        state.targetDir = temp.path() + "/ziel/";
        state.subdirectories = {state.targetDir + "hilfe/"};
        // The user's data and library directories need not exist yet.
        state.windowsDir = temp.path() + "/daten/";
        state.systemDir = temp.path() + "/home/.local/lib/";
        state.bytesNeeded = 1000;
    }
    QString Source(const QString &name) const { return state.sourceDir + name; }
    QString Target(const QString &name) const { return state.targetDir + name; }
    bool Copy(const QList<ProfileFile::Entry> &files) { return CopyFiles(files, state, sink, observer); }

    QTemporaryDir temp;
    InstallState state;
    RecordingSink sink;
    RecordingObserver observer;
};
} // namespace

TEST_F(CopyFilesTest, PlainCopyGoesToEachTargetAndKeepsPermissions)
{
    ASSERT_TRUE(WriteBytes(Source("ortolanx"), "programm"));
    QFile::setPermissions(Source("ortolanx"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(WriteBytes(Source("a.txt"), "hilfe"));
    ASSERT_TRUE(WriteBytes(Source("w.dat"), "w"));
    ASSERT_TRUE(WriteBytes(Source("s.dat"), "s"));
    ASSERT_TRUE(Copy({{"ortolanx", "0,Programm,N,J"}, {"a.txt", "1, Hilfe ,n,j"}, {"w.dat", "W,x,N,N"},
                      {"s.dat", "S,x,N,N"}}));
    EXPECT_EQ(ReadAll(Target("ortolanx")), "programm");
    EXPECT_TRUE(QFile::permissions(Target("ortolanx")) & QFile::ExeOwner);
    EXPECT_EQ(ReadAll(Target("hilfe/a.txt")), "hilfe");
    EXPECT_EQ(ReadAll(state.windowsDir + "w.dat"), "w");
    EXPECT_EQ(ReadAll(state.systemDir + "s.dat"), "s");
    EXPECT_EQ(observer.entries, QStringList({"Programm", "Hilfe", "x", "x"}));
    EXPECT_EQ(observer.lines[0], qMakePair(QString("Kopiere ortolanx"), QString()));
    EXPECT_EQ(observer.begun, 1);
    EXPECT_EQ(observer.ended, 1);
    EXPECT_EQ(state.bytesCopied, 15u);
    EXPECT_TRUE(sink.ids.isEmpty());
}

TEST_F(CopyFilesTest, PlainCopyReportsProgressPerPiece)
{
    const QByteArray content(120000, 'x');
    ASSERT_TRUE(WriteBytes(Source("gross.bin"), content));
    state.bytesNeeded = 120000;
    ASSERT_TRUE(Copy({{"gross.bin", "0,Gross,N,J"}}));
    EXPECT_EQ(ReadAll(Target("gross.bin")), content);
    EXPECT_EQ(observer.percents, QList<int>({41, 83, 100}));
}

TEST_F(CopyFilesTest, ExpandsUnderTheStoredNameWithinTheTarget)
{
    ASSERT_TRUE(WriteBytes(Source("WORLD.BM_"), GzipOf(QByteArray(70000, 'w'), "WORLD.BMP")));
    ASSERT_TRUE(WriteBytes(Source("evil.gz"), GzipOf("boese", "../../boese.txt")));
    ASSERT_TRUE(WriteBytes(Source("STAEDTE.DAT.gz"), GzipOf("orte", "")));
    ASSERT_TRUE(Copy({{"WORLD.BM_", "0,Weltkarte,J,J"}, {"evil.gz", "1,x,J,J"}, {"STAEDTE.DAT.gz", "0,Orte,j,J"}}));
    EXPECT_EQ(ReadAll(Target("WORLD.BMP")), QByteArray(70000, 'w'));
    EXPECT_EQ(ReadAll(Target("hilfe/boese.txt")), "boese");
    EXPECT_FALSE(QFile::exists(temp.path() + "/boese.txt"));
    EXPECT_EQ(ReadAll(Target("STAEDTE.DAT")), "orte");
    EXPECT_EQ(observer.lines[0], qMakePair(QString("Kopiere WORLD.BM_ ..."), QString("nach WORLD.BMP")));
    EXPECT_EQ(state.bytesCopied, 70009u);
    EXPECT_EQ(observer.percents.last(), 7000);
}

TEST_F(CopyFilesTest, ExistingTargetStaysWithoutOverwrite)
{
    ASSERT_TRUE(WriteBytes(Source("STAEDTE.DAT"), "neu"));
    ASSERT_TRUE(WriteBytes(Source("SAT.gz"), GzipOf("neu", "SATELLIT.DAT")));
    ASSERT_TRUE(WriteBytes(Source("next.txt"), "weiter"));
    ASSERT_TRUE(WriteBytes(Target("STAEDTE.DAT"), "alt"));
    ASSERT_TRUE(WriteBytes(Target("SATELLIT.DAT"), "alt"));
    ASSERT_TRUE(Copy({{"STAEDTE.DAT", "0,x,N,N"}, {"SAT.gz", "0,x,J,N"}, {"next.txt", "0,x,N,N"}}));
    EXPECT_EQ(ReadAll(Target("STAEDTE.DAT")), "alt");
    EXPECT_EQ(ReadAll(Target("SATELLIT.DAT")), "alt");
    EXPECT_EQ(ReadAll(Target("next.txt")), "weiter");

    ASSERT_TRUE(Copy({{"STAEDTE.DAT", "0,x,N,J"}, {"SAT.gz", "0,x,J,J"}}));
    EXPECT_EQ(ReadAll(Target("STAEDTE.DAT")), "neu");
    EXPECT_EQ(ReadAll(Target("SATELLIT.DAT")), "neu");
}

TEST_F(CopyFilesTest, EachFailureShowsItsMessageAndStopsTheRun)
{
    ASSERT_TRUE(WriteBytes(Source("da.txt"), "x"));
    ASSERT_TRUE(WriteBytes(Source("da.gz"), GzipOf("x", "da.txt")));
    const QByteArray whole = GzipOf(Noise(100000), "kaputt.bin");
    ASSERT_TRUE(WriteBytes(Source("kaputt.gz"), whole.left(whole.size() / 2)));
    ASSERT_TRUE(WriteBytes(Source("roh.gz"), "kein gzip"));
    struct Case
    {
        const char *name;
        ProfileFile::Entry entry;
        int message;
    };
    const Case cases[] = {
        {"missing plain source", {"fehlt.txt", "0,x,N,J"}, MsgOpenInput},
        {"missing compressed source", {"fehlt.gz", "0,x,J,J"}, MsgNotExpanded},
        {"not a gzip file", {"roh.gz", "0,x,J,J"}, MsgNotExpanded},
        {"damaged stream", {"kaputt.gz", "0,x,J,J"}, MsgNotExpanded},
        {"plain target blocked", {"da.txt", "1,x,N,J"}, MsgCreateOutput},
        {"expanded target blocked", {"da.gz", "1,x,J,J"}, MsgCreateCompressed},
    };
    QDir().mkpath(Target("hilfe/da.txt")); // a directory where the file should go
    for (const Case &c : cases) {
        sink.ids.clear();
        EXPECT_FALSE(Copy({c.entry, {"da.txt", "0,danach,N,J"}})) << c.name;
        EXPECT_EQ(sink.ids, QList<int>({c.message})) << c.name;
        EXPECT_FALSE(QFile::exists(Target("da.txt"))) << c.name;
    }
    EXPECT_TRUE(sink.texts.contains(Source("kaputt.gz") + " konnte nicht dekomprimiert werden\nNicht vorhanden?"));
    // The damaged file leaves nothing behind, not even a temporary file.
    EXPECT_EQ(QDir(state.targetDir).entryList(QDir::Files), QStringList());
}

TEST_F(CopyFilesTest, NamesOutsideTheTargetAreRefusedBeforeAnyCopy)
{
    ASSERT_TRUE(WriteBytes(Source("gut.txt"), "x"));
    for (const ProfileFile::Entry &bad : QList<ProfileFile::Entry>{
             {"../gut.txt", "0,x,N,J"}, {"/etc/hostname", "0,x,N,J"}, {"gut.txt", "2,x,N,J"}}) {
        sink.ids.clear();
        EXPECT_FALSE(Copy({{"gut.txt", "0,x,N,J"}, bad})) << bad.Key.toStdString();
        EXPECT_EQ(sink.ids, QList<int>({MsgForbiddenEntry})) << bad.Key.toStdString();
        EXPECT_FALSE(QFile::exists(Target("gut.txt")));
    }
}

TEST(ProgressPercent, DividesByTheHundredthOfTheNeed)
{
    EXPECT_EQ(ProgressPercent(0, 1000), 0);
    EXPECT_EQ(ProgressPercent(505, 1000), 50);
    EXPECT_EQ(ProgressPercent(1500, 1000), 150);
    EXPECT_EQ(ProgressPercent(1, 99), 100);
    EXPECT_EQ(ProgressPercent(3'000'000'000ULL, 6'000'000'000ULL), 50);
}
