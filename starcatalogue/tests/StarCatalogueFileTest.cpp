// SPDX-FileCopyrightText: 2026 The Ortolan developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue file as an outside file: whatever stands at its path, the
// reader returns at once with the catalogue or with one message that names
// the file, in the language asked for.

#include "starcatalogue/StarCatalogueFile.h"

#include "testsupport/PipeWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>

namespace {

// Puts files of many kinds into a temporary directory and checks what ReadStarCatalogue makes of
// them. Shipped supplies the bytes of the real catalogue and Write stores them, whole or damaged.
// The first test expects a refusal with a message in each language for every case; the second
// reads the whole catalogue, directly and through a link.
QByteArray Shipped()
{
    QFile file(QStringLiteral(ORTOLAN_SHIPPED_STARS));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// A failed ASSERT leaves only this helper, not the test that called it, and needs the void return
// type.
void Write(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

}

TEST(StarCatalogueFile, EveryHostileFileGivesOneMessageNamingIt)
{
    QTemporaryDir dir;
    const auto path = [&](const char *name) { return dir.filePath(QString::fromUtf8(name)); };
    const QByteArray shipped = Shipped();
    // Cut in the middle of a star's line, as an interrupted copy leaves it.
    Write(path("abgeschnitten.dat"), shipped.left(shipped.indexOf("\nS\t", 100000) + 20));
    // The cut falls just before the line feed ahead of the first K record, so the bad star takes
    // that record's line. The 4865 expected below therefore changes with the number of lines
    // before the first K record in the shipped file.
    Write(path("nan.dat"), shipped.left(shipped.indexOf("\nK\t")) + "\nS\t1\tnan\t0\t0\t0\t5\t0\n");
    Write(path("binaer.dat"), QByteArray(3000, '\xff'));
    {
        // One byte above the limit tests the bound itself.
        QFile huge(path("riesig.dat"));
        ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
        ASSERT_TRUE(huge.resize(LargestStarCatalogue + 1));
    }
    // Opening a pipe for reading normally blocks until a writer opens it, so a reader that did not
    // look at the file's kind first would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.dat")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(path("fifo.dat"), path("link-fifo.dat")));
    // /dev/zero never reports an end of file.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("link-null.dat")));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("ordner.dat")));
    struct Case
    {
        const char *Name;
        const char *German, *English;
    };
    // The texts are compared as beginnings only. The cut file's entry stops before the line
    // number, which depends on where the cut falls.
    const Case cases[] = {
        {"fehlt.dat", " fehlt.", " is missing."},
        {"abgeschnitten.dat", " ist beschädigt (Zeile ", " is damaged (line "},
        {"nan.dat", " ist beschädigt (Zeile 4865).", " is damaged (line 4865)."},
        {"binaer.dat", " ist beschädigt (Zeile 1).", " is damaged (line 1)."},
        {"riesig.dat", " ist keine gewöhnliche Datei oder zu groß.", " is not a regular file or too large."},
        {"fifo.dat", " ist keine gewöhnliche Datei", " is not a regular file"},
        {"link-fifo.dat", " ist keine gewöhnliche Datei", " is not a regular file"},
        {"link-null.dat", " ist keine gewöhnliche Datei", " is not a regular file"},
        {"ordner.dat", " ist keine gewöhnliche Datei", " is not a regular file"},
    };
    // Should the reader open the pipe after all, it is fed and the test ends.
    PipeWriter writer(path("fifo.dat"), shipped);
    for (const Case &c : cases) {
        const std::string file = path(c.Name).toStdString();
        const StarCatalogueRead german = ReadStarCatalogue(file, InterfaceLanguage::German);
        EXPECT_FALSE(german.Catalogue) << c.Name;
        // rfind with position 0 can match only at the start, so this asks whether the message
        // begins with the text.
        EXPECT_EQ(german.Message.rfind("Der Sternkatalog " + file + c.German, 0), 0U) << german.Message;
        const StarCatalogueRead english = ReadStarCatalogue(file, InterfaceLanguage::English);
        EXPECT_EQ(english.Message.rfind("The star catalogue " + file + c.English, 0), 0U) << english.Message;
    }
    EXPECT_FALSE(writer.Finish()) << "the reader waited for the pipe";
}

TEST(StarCatalogueFile, GoodFileThroughALinkIsRead)
{
    QTemporaryDir dir;
    Write(dir.filePath(QStringLiteral("STERNE.DAT")), Shipped());
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("STERNE.DAT")), dir.filePath(QStringLiteral("link.dat"))));
    for (const char *name : {"STERNE.DAT", "link.dat"}) {
        const StarCatalogueRead read =
            ReadStarCatalogue(dir.filePath(QString::fromUtf8(name)).toStdString(), InterfaceLanguage::English);
        ASSERT_TRUE(read.Catalogue) << read.Message;
        EXPECT_TRUE(read.Message.empty());
        EXPECT_EQ(read.Catalogue->Constellations().size(), 88U);
    }
}
