// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "installer/CopyFiles.h"
#include "installer/Directories.h"
#include "installer/tests/GzipFixture.h"
#include "installer/tests/RecordingSink.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// Gives an empty array for a missing file as well as for an empty one, so a comparison with
// non-empty content also proves that the file exists.
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Bytes that do not compress, so that a cut stream really lacks data.
QByteArray Noise(qsizetype size)
{
    // The constructor leaves the bytes undefined; the loop below writes every one of them before
    // the array is returned.
    QByteArray bytes(size, Qt::Uninitialized);
    // A fixed start value gives the same bytes on every run, so the stream cut from them is the
    // same each time too.
    quint32 x = 12345;
    for (char &b : bytes) {
        // The unsigned 32-bit arithmetic wraps around, which is well defined. The top byte is
        // taken because the low bits of such a generator repeat after very few steps and would
        // compress well.
        x = x * 1103515245u + 12345u;
        b = static_cast<char>(x >> 24);
    }
    return bytes;
}

// Each test gets its own temporary tree with a source and a target directory. Copy hands the same
// State, Sink and Observer to every call, so what one run records is still there in the next;
// tests that run several cases clear Sink.Ids before each.
class CopyFilesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Temp.isValid());
        QDir(Temp.path()).mkpath("quelle");
        QDir(Temp.path()).mkpath("ziel/hilfe");
        // Source and Target append the file name directly, so the directories in State have to end
        // with a slash.
        State.SourceDir = Temp.path() + "/quelle/";
        State.TargetDir = Temp.path() + "/ziel/";
        // The first field of an entry picks the directory: 0 is TargetDir, 1 is this subdirectory,
        // W is WindowsDir and S is SystemDir. With one subdirectory in the list, 2 is out of
        // range, which a later test uses.
        State.Subdirectories = {State.TargetDir + "hilfe/"};
        // The user's data and library directories need not exist yet.
        State.WindowsDir = Temp.path() + "/daten/";
        State.SystemDir = Temp.path() + "/home/.local/lib/";
        // The percentage divides by a hundredth of this need, here 10: 70009 copied bytes are
        // reported as 7000 percent.
        State.BytesNeeded = 1000;
    }
    QString Source(const QString &name) const { return State.SourceDir + name; }
    QString Target(const QString &name) const { return State.TargetDir + name; }
    bool Copy(const QList<ProfileFile::Entry> &files) { return CopyFiles(files, State, Sink, Observer); }

    // Removes the whole tree when the fixture is destroyed, with whatever a test left in it.
    QTemporaryDir Temp;
    InstallState State;
    RecordingSink Sink;
    RecordingObserver Observer;
};
} // namespace

TEST_F(CopyFilesTest, PlainCopyGoesToEachTargetAndKeepsPermissions)
{
    ASSERT_TRUE(WriteBytes(Source("ortolanx"), "programm"));
    // The executable bit is set on the source only, so finding it on the target shows that the
    // copy carried it over.
    QFile::setPermissions(Source("ortolanx"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(WriteBytes(Source("a.txt"), "hilfe"));
    ASSERT_TRUE(WriteBytes(Source("w.dat"), "w"));
    ASSERT_TRUE(WriteBytes(Source("s.dat"), "s"));
    // An entry's value holds the directory, the label, whether the file is compressed and whether
    // an existing target may be overwritten. The second entry has spaces around its label and
    // small letters as flags: the label must arrive trimmed and the flags must still be
    // understood.
    ASSERT_TRUE(Copy({{"ortolanx", "0,Programm,N,J"}, {"a.txt", "1, Hilfe ,n,j"}, {"w.dat", "W,x,N,N"},
                      {"s.dat", "S,x,N,N"}}));
    EXPECT_EQ(ReadAll(Target("ortolanx")), "programm");
    EXPECT_TRUE(QFile::permissions(Target("ortolanx")) & QFile::ExeOwner);
    EXPECT_EQ(ReadAll(Target("hilfe/a.txt")), "hilfe");
    // Neither this directory nor the library directory was created in SetUp, so finding the files
    // shows that the copy made the missing levels.
    EXPECT_EQ(ReadAll(State.WindowsDir + "w.dat"), "w");
    EXPECT_EQ(ReadAll(State.SystemDir + "s.dat"), "s");
    EXPECT_EQ(Observer.Entries, QStringList({"Programm", "Hilfe", "x", "x"}));
    EXPECT_EQ(Observer.Lines[0], qMakePair(QString("Kopiere ortolanx"), QString()));
    // Begin and end come once for the run, not once for each of the four entries.
    EXPECT_EQ(Observer.Begun, 1);
    EXPECT_EQ(Observer.Ended, 1);
    // 8 bytes of "programm", 5 of "hilfe" and one each for the last two files make 15.
    EXPECT_EQ(State.BytesCopied, 15u);
    EXPECT_TRUE(Sink.Ids.isEmpty());
}

TEST_F(CopyFilesTest, PlainCopyReportsProgressPerPiece)
{
    const QByteArray content(120000, 'x');
    ASSERT_TRUE(WriteBytes(Source("gross.bin"), content));
    State.BytesNeeded = 120000;
    ASSERT_TRUE(Copy({{"gross.bin", "0,Gross,N,J"}}));
    EXPECT_EQ(ReadAll(Target("gross.bin")), content);
    // A hundredth of the need is 1200 bytes. With pieces of 50000 the sums are 50000, 100000 and
    // 120000, which integer division turns into 41, 83 and 100.
    EXPECT_EQ(Observer.Percents, QList<int>({41, 83, 100}));
}

TEST_F(CopyFilesTest, ExpandsUnderTheStoredNameWithinTheTarget)
{
    ASSERT_TRUE(WriteBytes(Source("WORLD.BM_"), GzipOf(QByteArray(70000, 'w'), "WORLD.BMP")));
    // Seen from ziel/hilfe/ this stored name leads two levels up, to the temporary directory
    // itself. Only its last part may be used, so the file has to land in hilfe/.
    ASSERT_TRUE(WriteBytes(Source("evil.gz"), GzipOf("boese", "../../boese.txt")));
    ASSERT_TRUE(WriteBytes(Source("STAEDTE.DAT.gz"), GzipOf("orte", "")));
    ASSERT_TRUE(Copy({{"WORLD.BM_", "0,Weltkarte,J,J"}, {"evil.gz", "1,x,J,J"}, {"STAEDTE.DAT.gz", "0,Orte,j,J"}}));
    EXPECT_EQ(ReadAll(Target("WORLD.BMP")), QByteArray(70000, 'w'));
    EXPECT_EQ(ReadAll(Target("hilfe/boese.txt")), "boese");
    // This is where the file would be if the stored path had been followed.
    EXPECT_FALSE(QFile::exists(Temp.path() + "/boese.txt"));
    // Here the target is the source name without its .gz suffix.
    EXPECT_EQ(ReadAll(Target("STAEDTE.DAT")), "orte");
    // A compressed entry is announced with a second line that names the expanded file; a plain
    // copy leaves that line empty.
    EXPECT_EQ(Observer.Lines[0], qMakePair(QString("Kopiere WORLD.BM_ ..."), QString("nach WORLD.BMP")));
    // Expanded bytes are counted, not the compressed ones read: 70000 + 5 + 4.
    EXPECT_EQ(State.BytesCopied, 70009u);
    // 70009 divided by 10 is 7000: the observer gets the value uncapped when more is written than
    // BytesNeeded says.
    EXPECT_EQ(Observer.Percents.last(), 7000);
}

TEST_F(CopyFilesTest, ExistingTargetStaysWithoutOverwrite)
{
    ASSERT_TRUE(WriteBytes(Source("STAEDTE.DAT"), "neu"));
    ASSERT_TRUE(WriteBytes(Source("SAT.gz"), GzipOf("neu", "SATELLIT.DAT")));
    ASSERT_TRUE(WriteBytes(Source("next.txt"), "weiter"));
    ASSERT_TRUE(WriteBytes(Target("STAEDTE.DAT"), "alt"));
    ASSERT_TRUE(WriteBytes(Target("SATELLIT.DAT"), "alt"));
    // A target that exists is skipped without being a failure: the run returns true and still
    // copies next.txt. For SAT.gz the existing file is found under the stored name SATELLIT.DAT,
    // so that name must be known before the decision.
    ASSERT_TRUE(Copy({{"STAEDTE.DAT", "0,x,N,N"}, {"SAT.gz", "0,x,J,N"}, {"next.txt", "0,x,N,N"}}));
    EXPECT_EQ(ReadAll(Target("STAEDTE.DAT")), "alt");
    EXPECT_EQ(ReadAll(Target("SATELLIT.DAT")), "alt");
    EXPECT_EQ(ReadAll(Target("next.txt")), "weiter");

    // The same entries with the overwrite flag set replace the files that the first run left
    // alone.
    ASSERT_TRUE(Copy({{"STAEDTE.DAT", "0,x,N,J"}, {"SAT.gz", "0,x,J,J"}}));
    EXPECT_EQ(ReadAll(Target("STAEDTE.DAT")), "neu");
    EXPECT_EQ(ReadAll(Target("SATELLIT.DAT")), "neu");
}

TEST_F(CopyFilesTest, EachFailureShowsItsMessageAndStopsTheRun)
{
    // This file is also the second entry of every case below. It has to exist in the source, so
    // that its absence from the target can only mean that the run stopped at the first entry.
    ASSERT_TRUE(WriteBytes(Source("da.txt"), "x"));
    ASSERT_TRUE(WriteBytes(Source("da.gz"), GzipOf("x", "da.txt")));
    const QByteArray whole = GzipOf(Noise(100000), "kaputt.bin");
    // Half of the stream keeps a valid beginning, so the error shows up only while data is being
    // expanded and output may already have been written.
    ASSERT_TRUE(WriteBytes(Source("kaputt.gz"), whole.left(whole.size() / 2)));
    ASSERT_TRUE(WriteBytes(Source("roh.gz"), "kein gzip"));
    struct Case
    {
        const char *Name;
        ProfileFile::Entry Entry;
        int Message;
    };
    const Case cases[] = {
        {"missing plain source", {"fehlt.txt", "0,x,N,J"}, MsgOpenInput},
        {"missing compressed source", {"fehlt.gz", "0,x,J,J"}, MsgNotExpanded},
        {"not a gzip file", {"roh.gz", "0,x,J,J"}, MsgNotExpanded},
        {"damaged stream", {"kaputt.gz", "0,x,J,J"}, MsgNotExpanded},
        {"plain target blocked", {"da.txt", "1,x,N,J"}, MsgCreateOutput},
        {"expanded target blocked", {"da.gz", "1,x,J,J"}, MsgCreateCompressed},
    };
    // The entries with directory 1 aim at this name. The follow-up entry has directory 0 and goes
    // to another path, so it is not blocked itself.
    QDir().mkpath(Target("hilfe/da.txt")); // a directory where the file should go
    for (const Case &c : cases) {
        // Each case expects exactly one message, so the ids of the case before must go. Sink.Texts
        // is kept, which lets the check after the loop find the text of an earlier case.
        Sink.Ids.clear();
        EXPECT_FALSE(Copy({c.Entry, {"da.txt", "0,danach,N,J"}})) << c.Name;
        EXPECT_EQ(Sink.Ids, QList<int>({c.Message})) << c.Name;
        EXPECT_FALSE(QFile::exists(Target("da.txt"))) << c.Name;
    }
    EXPECT_TRUE(Sink.Texts.contains(Source("kaputt.gz") + " konnte nicht dekomprimiert werden\nNicht vorhanden?"));
    // The damaged file leaves nothing behind, not even a temporary file.
    EXPECT_EQ(QDir(State.TargetDir).entryList(QDir::Files | QDir::Hidden), QStringList());
}

TEST_F(CopyFilesTest, NamesOutsideTheTargetAreRefusedBeforeAnyCopy)
{
    ASSERT_TRUE(WriteBytes(Source("gut.txt"), "x"));
    // The three ways out: a path that climbs, an absolute path, and a directory number beyond the
    // single subdirectory.
    for (const ProfileFile::Entry &bad : QList<ProfileFile::Entry>{
             {"../gut.txt", "0,x,N,J"}, {"/etc/hostname", "0,x,N,J"}, {"gut.txt", "2,x,N,J"}}) {
        Sink.Ids.clear();
        // The harmless entry stands first on purpose. If entries were checked one by one while
        // copying, gut.txt would already be in the target when the bad one is met.
        EXPECT_FALSE(Copy({{"gut.txt", "0,x,N,J"}, bad})) << bad.Key.toStdString();
        EXPECT_EQ(Sink.Ids, QList<int>({MsgForbiddenEntry})) << bad.Key.toStdString();
        EXPECT_FALSE(QFile::exists(Target("gut.txt")));
    }
}

TEST(ProgressPercent, DividesByTheHundredthOfTheNeed)
{
    EXPECT_EQ(ProgressPercent(0, 1000), 0);
    // A hundredth of 1000 is 10, and 505 / 10 is cut to 50. The next line gives 150, so the result
    // is not limited to 100.
    EXPECT_EQ(ProgressPercent(505, 1000), 50);
    EXPECT_EQ(ProgressPercent(1500, 1000), 150);
    // A need below 100 has a hundredth of 0 in whole numbers; the result is then 100 instead of a
    // division by zero.
    EXPECT_EQ(ProgressPercent(1, 99), 100);
    // Both values exceed 32 bits: 3000000000 / 60000000 is 50.
    EXPECT_EQ(ProgressPercent(3'000'000'000ULL, 6'000'000'000ULL), 50);
}

namespace
{
QFileDevice::Permissions Mode(const QString &path)
{
    return QFile::permissions(path);
}
} // namespace

// Links planted in the target never lead a write outside it: an entry that
// is a link is replaced by the new file, the file it pointed to stays as it
// was, and a dangling link counts as an existing entry.
TEST_F(CopyFilesTest, LinksInTheTargetAreReplacedNotFollowed)
{
    const QString outside = Temp.path() + "/draussen/";
    QDir().mkpath(outside);
    ASSERT_TRUE(WriteBytes(outside + "opfer", "alt"));
    ASSERT_TRUE(QFile::setPermissions(outside + "opfer", QFile::ReadOwner | QFile::WriteOwner));
    // Kept for comparison, since permissions set through a link would change the file it points to
    // even if its content stayed.
    const QFileDevice::Permissions victimMode = Mode(outside + "opfer");
    ASSERT_TRUE(WriteBytes(Source("prog"), "neu"));
    // The source is executable and the file outside is not, so the two modes can be told apart.
    ASSERT_TRUE(QFile::setPermissions(Source("prog"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    ASSERT_TRUE(WriteBytes(Source("prog.gz"), GzipOf("gepackt", "prog")));
    struct Case
    {
        const char *Name;
        ProfileFile::Entry Entry;
        const char *Link;     // the entry's name in the target, a link
        const char *LinksTo;  // where it points, outside the target
        const char *Expected; // the entry afterwards: content of the new file, or nullptr: still the link
    };
    // The cases share one target directory and one name in it; the loop sets the link up afresh
    // for each.
    const Case cases[] = {
        {"plain copy over a link", {"prog", "0,x,N,J"}, "prog", "opfer", "neu"},
        {"expansion over a link", {"prog.gz", "0,x,J,J"}, "prog", "opfer", "gepackt"},
        {"plain copy over a dangling link", {"prog", "0,x,N,J"}, "prog", "neu-draussen", "neu"},
        {"dangling link, overwrite off", {"prog", "0,x,N,N"}, "prog", "neu-draussen", nullptr},
        {"dangling link, overwrite off, expanded", {"prog.gz", "0,x,J,N"}, "prog", "neu-draussen", nullptr},
    };
    for (const Case &c : cases) {
        const QString link = Target(c.Link);
        // Removes the entry itself, be it a file or a link; a link's destination is not touched.
        // Creating the new link would fail if the name were still taken.
        QFile::remove(link);
        ASSERT_TRUE(QFile::link(outside + c.LinksTo, link)) << c.Name;
        Sink.Ids.clear();
        // Skipping an entry because overwriting is off counts as success too, so all the cases
        // expect true and no message.
        EXPECT_TRUE(Copy({c.Entry})) << c.Name;
        EXPECT_TRUE(Sink.Ids.isEmpty()) << c.Name;
        if (c.Expected != nullptr) {
            // This has to be checked apart from the content: ReadAll follows links, so the right
            // bytes alone would not show that the link is gone.
            EXPECT_FALSE(QFileInfo(link).isSymLink()) << c.Name;
            EXPECT_EQ(ReadAll(link), c.Expected) << c.Name;
            // The key is the source's file name, so an expanded file is expected to have the mode
            // of its .gz file.
            EXPECT_EQ(Mode(link), Mode(Source(c.Entry.Key))) << c.Name;
        } else {
            EXPECT_EQ(QFileInfo(link).symLinkTarget(), outside + c.LinksTo) << c.Name;
        }
        EXPECT_EQ(ReadAll(outside + "opfer"), "alt") << c.Name;
        EXPECT_EQ(Mode(outside + "opfer"), victimMode) << c.Name;
        // The list would also show neu-draussen if a write through the dangling link had created
        // it.
        EXPECT_EQ(QDir(outside).entryList(QDir::Files | QDir::Hidden), QStringList({"opfer"})) << c.Name;
    }
    // Nothing but the entries themselves is left in the target.
    EXPECT_EQ(QDir(State.TargetDir).entryList(QDir::Files | QDir::Hidden | QDir::System), QStringList({"prog"}));
}

// A subdirectory of the target that is a link to elsewhere receives nothing,
// neither at the copy nor when the directories are made.
TEST_F(CopyFilesTest, ASubdirectoryThatIsALinkIsRefused)
{
    const QString outside = Temp.path() + "/draussen";
    QDir().mkpath(outside + "/tief");
    // SetUp made this a real directory; it must be gone before a link can take its name.
    ASSERT_TRUE(QDir(Target("hilfe")).removeRecursively());
    ASSERT_TRUE(QFile::link(outside, Target("hilfe")));
    ASSERT_TRUE(WriteBytes(Source("a.txt"), "hilfe"));
    EXPECT_FALSE(Copy({{"a.txt", "1,Hilfe,N,J"}}));
    EXPECT_EQ(Sink.Ids, QList<int>({MsgLinkedFolder}));
    EXPECT_TRUE(Sink.Texts.last().contains(Target("hilfe"))) << Sink.Texts.last().toStdString();

    // The link itself, a directory that already exists behind it and one that would have to be
    // made there are all refused, so the check covers each level of the path and not just the
    // last.
    for (const char *name : {"hilfe", "hilfe/tief", "hilfe/neu"}) {
        Sink.Ids.clear();
        EXPECT_FALSE(CreateDirectories({name}, State, Sink)) << name;
        EXPECT_EQ(Sink.Ids, QList<int>({MsgLinkedFolder})) << name;
    }
    // Covers both parts of the test: neither a.txt from the copy nor "neu" from the directories
    // has appeared behind the link.
    EXPECT_EQ(QDir(outside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList({"tief"}));
    EXPECT_TRUE(QDir(outside + "/tief").isEmpty());
}

// A compressed entry that expands far beyond what the script declares, or
// beyond what the disk holds above its margin, stops with its message and
// leaves nothing behind.
TEST_F(CopyFilesTest, ABombStopsWithoutFillingTheDisk)
{
    // 40 MiB of zeros shrink to a small file, while the script declares a need of just 1000 bytes.
    ASSERT_TRUE(WriteBytes(Source("bombe.gz"), GzipOf(QByteArray(40 * 1024 * 1024, '\0'), "STAEDTE.DAT")));
    ASSERT_TRUE(WriteBytes(Source("klein.gz"), GzipOf(QByteArray(3 * 1024 * 1024, 'k'), "KLEIN.DAT")));
    // Builds a query that reports the same free space for every path, so the outcome does not
    // depend on the real disk.
    const auto free = [](quint64 bytes) {
        return [bytes](const QString &) { return std::optional<FileSystemSpace>({bytes, "/home"}); };
    };
    struct Case
    {
        const char *Name;
        ProfileFile::Entry Entry;
        SpaceQuery Query;
        int Message;
    };
    // The first case asks the real file system and so needs real room to reach the declared limit.
    // The second expands only 3 MiB, which is within that limit, but 6 MiB free is too little once
    // the margin is kept; 8 MiB is enough further down.
    const Case cases[] = {
        {"far more than declared", {"bombe.gz", "0,x,J,J"}, QueryFileSystem, MsgExpandsTooFar},
        {"disk would be full", {"klein.gz", "0,x,J,J"}, free(6 * 1024 * 1024), MsgDiskWouldFill},
    };
    for (const Case &c : cases) {
        Sink.Ids.clear();
        // danach.txt is not in the source. Had the run gone on to it, a second message would
        // appear in Sink.Ids.
        EXPECT_FALSE(CopyFiles({c.Entry, {"danach.txt", "0,x,N,J"}}, State, Sink, Observer, c.Query)) << c.Name;
        EXPECT_EQ(Sink.Ids, QList<int>({c.Message})) << c.Name;
        EXPECT_TRUE(Sink.Texts.last().contains(Source(c.Entry.Key))) << c.Name;
        // The bound is 16793216 bytes, far below the 41943040 the first file would expand to, so
        // the stop must come in the middle of the expansion.
        EXPECT_LE(State.BytesCopied, 16u * 1024 * 1024 + 16000) << c.Name;
        EXPECT_TRUE(QDir(State.TargetDir).entryList(QDir::Files | QDir::Hidden).isEmpty()) << c.Name;
    }
    // The texts are not cleared between cases, so the first one belongs to the oversized file and
    // must name the declared need.
    EXPECT_TRUE(Sink.Texts.first().contains("1000 Bytes")) << Sink.Texts.first().toStdString();
    // With room enough the same entry expands.
    Sink.Ids.clear();
    EXPECT_TRUE(CopyFiles({{"klein.gz", "0,x,J,J"}}, State, Sink, Observer, free(8 * 1024 * 1024)));
    EXPECT_EQ(QFileInfo(Target("KLEIN.DAT")).size(), 3 * 1024 * 1024);
}
